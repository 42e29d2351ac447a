/*
 * Runs a client's packet socket on a thread of its own, so that other threads only touch two
 * packet queues under a mutex. Run carries packets between the queues and the socket until the
 * link is closed or an Error ends it.
 */
#include "engine/net/server_link.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace fw {
namespace {

constexpr std::chrono::milliseconds kPollInterval{4};
// No honest server sends so much between two frames.
constexpr std::size_t kMostUnreadPackets = 10000;

}  // namespace

ServerLink::ServerLink(Address address) : thread_(&ServerLink::Run, this, std::move(address)) {}

ServerLink::~ServerLink() {
    Close();
    thread_.join();
}

void ServerLink::Send(Bytes packet) {
    const std::lock_guard lock(mutex_);
    outgoing_.push_back(std::move(packet));
}

std::vector<Bytes> ServerLink::TakeReceived() {
    const std::lock_guard lock(mutex_);
    return std::exchange(received_, {});
}

void ServerLink::Run(const Address& address) {
    try {
        PacketSocket socket = PacketSocket::Connect(address);
        for (bool last_round = false; !last_round;) {
            // Read before sending, so that packets queued before the close still go out in one
            // last round.
            last_round = closing_;
            // Until the connection stands, packets wait in outgoing_.
            if (connected_) {
                const std::lock_guard lock(mutex_);
                for (const Bytes& packet : std::exchange(outgoing_, {})) socket.Send(0, packet);
            }
            socket.Poll(*this, kPollInterval);
        }
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
    ended_ = true;
}

void ServerLink::OnPacket(PeerId, ByteView packet) {
    const std::lock_guard lock(mutex_);
    // Copied, as the view ends with this call.
    received_.emplace_back(packet.begin(), packet.end());
    if (received_.size() > kMostUnreadPackets) Close();
}

}  // namespace fw
