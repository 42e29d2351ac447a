#pragma once

#include <thread>

#include "server/room_hub.h"

namespace fw {

// Serves rooms on a thread of its own for as long as it lives. Rooms share nothing: more players, more servers.
class RoomServer : RoomHub::Outlet {
public:
    // The hub tells a player from an address that has too many why it is turned away, so the socket lets a few
    // more connect, and those who are on their way out linger.
    static constexpr int kLingeringPerAddress = 2;
    // Places beyond the most players, so that those who come when the server is full are told so.
    static constexpr int kPlacesToRefuse = 64;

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
