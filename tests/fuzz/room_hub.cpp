// A few clients come, say anything, and go. The hub must never write to one that is not there.
#include "server/room_hub.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int kPeers = 4;

// Stands in for the network. The flags record who is there to be written to, and a Send to anyone
// else aborts the run.
struct Wire : fw::RoomHub::Outlet {
    void Send(fw::PeerId peer, fw::ByteView) override {
        if (!connected[peer]) std::abort();
    }
    void Drop(fw::PeerId peer) override { connected[peer] = false; }
    void Dismiss(fw::PeerId peer) override { connected[peer] = false; }
    std::string HostOf(fw::PeerId) override { return fw::kLoopbackHost; }

    bool connected[kPeers] = {};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enum Action { kSay, kSayHello, kHangUp, kWait, kActionCount };
    Wire wire;
    fw::RoomHub hub(wire);
    for (fw::ByteReader script({data, size}); !script.AtEnd();) {
        // One byte picks both: 13 gives peer 13 % 4 = 1 and action 13 / 4 % 4 = 3, a wait.
        const int step = script.Byte(), peer = step % kPeers, action = step / kPeers % kActionCount;
        // exchange returns the old flag, so the hub hears of a connection just when the peer was
        // absent.
        if (!std::exchange(wire.connected[peer], true)) hub.OnConnected(peer);
        if (action == kSay) {
            const std::string packet = script.Text();
            hub.OnPacket(peer, fw::Bytes(packet.begin(), packet.end()));
        } else if (action == kSayHello) {
            hub.OnPacket(peer, fw::rooms::Packet(fw::rooms::Request::kHello).Text("1").Written());
        } else if (action == kHangUp) {
            // The flag falls before the hub is told, so a farewell to this peer from
            // OnDisconnected would abort.
            wire.Drop(peer);
            hub.OnDisconnected(peer);
        } else {
            hub.PassTime(4);
        }
    }
    return 0;
}
