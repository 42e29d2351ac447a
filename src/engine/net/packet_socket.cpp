/*
 * Wraps an ENet host so that callers deal in peer numbers and whole packets. Listen and Connect
 * each make a host with a single channel; Send only queues a packet, and Poll moves the traffic
 * both ways and reports what came to the Receiver. A peer number is the index of a slot in the
 * host's array, so a later connection may get the number of one that is gone.
 */
#include "engine/net/packet_socket.h"

#include <enet/enet.h>

#include <array>

#include "engine/core/error.h"

namespace fw {
namespace {

constexpr std::size_t kLargestPacket = 16 << 10;
constexpr std::size_t kMostUnreadBytes = 256 << 10;
constexpr std::size_t kMostUnsentPackets = 4000;
constexpr int kSocketBufferBytes = 4 << 20;
constexpr enet_uint32 kLeastPatienceMs = 4000, kMostPatienceMs = 8000;

ENetAddress Resolve(const Address& address) {
    ENetAddress resolved{.port = address.port};
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0) throw Error("{}: no such host", address.host);
    return resolved;
}

void LimitPatience(ENetPeer* peer) { enet_peer_timeout(peer, 0, kLeastPatienceMs, kMostPatienceMs); }

}  // namespace

PacketSocket::PacketSocket(ENetHost* host) : host_(host) {
    // ENet holds to this when sending too, so Send drops a longer packet.
    host->maximumPacketSize = kLargestPacket;
    host->maximumWaitingData = kMostUnreadBytes;
}

void PacketSocket::HangUp::operator()(ENetHost* host) const {
    // Flushed first, as disconnecting at once throws away what is still queued.
    enet_host_flush(host);
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(host);
}

PacketSocket PacketSocket::Listen(const Address& address, int most_peers, int most_per_address) {
    const ENetAddress resolved = Resolve(address);
    ENetHost* host = enet_host_create(&resolved, most_peers, 1, 0, 0);
    if (!host) throw Error("UDP port {} of {} is taken or not allowed", address.port, address.host);
    host->duplicatePeers = most_per_address;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    return PacketSocket(host);
}

PacketSocket PacketSocket::Connect(const Address& address) {
    const ENetAddress resolved = Resolve(address);
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!host) throw Error("No socket can be opened");
    PacketSocket socket(host);
    // Set at once, so that the limits hold for the attempt to connect too.
    LimitPatience(enet_host_connect(host, &resolved, 1, 0));
    return socket;
}

std::uint16_t PacketSocket::Port() const { return host_->address.port; }

void PacketSocket::Send(PeerId peer, ByteView packet) {
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over only on success; otherwise, as for a peer that is not connected,
    // it must be freed here.
    if (enet_peer_send(&host_->peers[peer], 0, copy) != 0) enet_packet_destroy(copy);
}

void PacketSocket::Drop(PeerId peer) { enet_peer_disconnect_now(&host_->peers[peer], 0); }

void PacketSocket::Dismiss(PeerId peer) { enet_peer_disconnect_later(&host_->peers[peer], 0); }

std::string PacketSocket::HostOf(PeerId peer) const {
    std::array<char, 64> text{};
    enet_address_get_host_ip(&host_->peers[peer].address, text.data(), text.size());
    return text.data();
}

std::chrono::steady_clock::duration PacketSocket::Poll(Receiver& receiver, std::chrono::milliseconds wait) {
    using std::chrono::steady_clock;
    ENetEvent event;
    // The first look does not wait, so time spent on traffic that is already there does not count
    // as idle.
    int found = enet_host_service(host_.get(), &event, 0);
    steady_clock::duration idle{};
    if (found == 0 && wait.count() > 0) {
        const steady_clock::time_point start = steady_clock::now();
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
        enet_socket_wait(host_->socket, &condition, static_cast<enet_uint32>(wait.count()));
        idle = steady_clock::now() - start;
        // The wait only tells that something has come; this reads it.
        found = enet_host_service(host_.get(), &event, 0);
    }
    // Takes events already queued without going back to the network, so steady traffic cannot keep
    // the loop running.
    for (; found > 0; found = enet_host_check_events(host_.get(), &event)) {
        const auto peer = static_cast<PeerId>(event.peer - host_->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            LimitPatience(event.peer);
            receiver.OnConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // The view ends with this call, so a receiver that keeps the packet must copy it.
            receiver.OnPacket(peer, {event.packet->data, event.packet->dataLength});
            enet_packet_destroy(event.packet);
        } else {
            receiver.OnDisconnected(peer);
        }
    }
    return idle;
}

void PacketSocket::DropLaggards(Receiver& receiver) {
    for (PeerId peer = 0; peer < static_cast<PeerId>(host_->peerCount); ++peer) {
        if (enet_list_size(&host_->peers[peer].outgoingCommands) <= kMostUnsentPackets) continue;
        // Drop raises no event, so the receiver is told here.
        Drop(peer);
        receiver.OnDisconnected(peer);
    }
}

}  // namespace fw
