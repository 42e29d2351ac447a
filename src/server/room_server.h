#pragma once

#include <thread>

#include "server/room_hub.h"

namespace fw {

// Serves rooms on a thread of its own for as long as it lives. Rooms share nothing: more players, more servers.
class RoomServer : RoomHub::Outlet {
public:
    // Newcomers are turned away long before so many, when the server becomes busy.
    static constexpr int kMostClients = 1024;
    // The hub tells a player from an address that has too many why it is turned away, so the socket lets a few
    // more connect, and those who are on their way out linger.
    static constexpr int kLingeringPerAddress = 2;

    // An address that cannot be had is an Error.
    explicit RoomServer(const Address& address, const RoomLimits& limits = {});

    std::uint16_t Port() const { return port_; }

private:
    void Serve(const std::stop_token& stop);
    void Send(PeerId peer, ByteView packet) override { socket_.Send(peer, packet); }
    void Drop(PeerId peer) override { socket_.Drop(peer); }
    void Dismiss(PeerId peer) override { socket_.Dismiss(peer); }
    std::string HostOf(PeerId peer) override { return socket_.HostOf(peer); }

    PacketSocket socket_;
    std::uint16_t port_;
    RoomHub hub_;
    std::jthread thread_;
};

}  // namespace fw
