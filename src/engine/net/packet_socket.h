#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/address.h"
#include "engine/net/bytes.h"

struct _ENetHost;  // NOLINT(bugprone-reserved-identifier): the library's name

namespace fw {

using PeerId = int;

// Whole packets, reliably and in order, over UDP. It belongs to one thread at a time.
class PacketSocket {
public:
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void OnConnected(PeerId peer) = 0;
        virtual void OnPacket(PeerId peer, ByteView packet) = 0;
        // Also when a connection could not be made.
        virtual void OnDisconnected(PeerId peer) = 0;
    };

    // Port 0 is any free one. An address that cannot be had is an Error. Connections from one IP address beyond
    // `most_per_address` are ignored, even those still being made.
    static PacketSocket Listen(const Address& address, int most_peers, int most_per_address);
    // The other end is peer 0. Looking the host up may take long; one that is unknown is an Error.
    static PacketSocket Connect(const Address& address);

    std::uint16_t Port() const;
    void Send(PeerId peer, ByteView packet);
    // There is no OnDisconnected for it.
    void Drop(PeerId peer);
    // Once it has what it was sent. It is told later, and can be forgotten now.
    void Dismiss(PeerId peer);
    // Its IP address, as text.
    std::string HostOf(PeerId peer) const;
    // Sends what is waiting and hands over what has come, waiting at most so long for the first of it. Returns how
    // long it waited with nothing to do.
    std::chrono::steady_clock::duration Poll(Receiver& receiver, std::chrono::milliseconds wait);
    // A peer that does not take what it is sent must not fill the memory.
    void DropLaggards(Receiver& receiver);

private:
    struct HangUp {
        void operator()(_ENetHost* host) const;
    };

    explicit PacketSocket(_ENetHost* host);

    std::unique_ptr<_ENetHost, HangUp> host_;
};

}  // namespace fw
