// 25 full rooms send their poses, each four times a second, through one server on this machine.
#include "bench/bench.h"
#include "engine/core/error.h"
#include "server/room_server.h"

namespace fw::bench {
namespace {

using rooms::Notice;
using rooms::Packet;
using rooms::Request;

constexpr int kRooms = 25;
constexpr int kPlayers = kRooms * rooms::kLargestRoom;
constexpr int kRounds = 40;
constexpr double kRoundSeconds = 0.25;
constexpr std::size_t kPayloadSizes[] = {80, 56};  // the truck's pose, and its trailer's

struct Player : PacketSocket::Receiver {
    Player(const Address& server, const Stopwatch& shared_clock, std::vector<double>& all_delays)
        : socket(PacketSocket::Connect(server)), clock(shared_clock), delays_ms(all_delays) {}

    void OnConnected(PeerId) override { Send(Packet(Request::kHello).Text("bench")); }
    void OnDisconnected(PeerId) override { throw Error("a player was disconnected"); }
    void OnPacket(PeerId, ByteView packet) override {
        ByteReader notice(packet);
        last_notice = static_cast<Notice>(notice.Byte());
        if (last_notice != Notice::kEvent) return;
        notice.Int();
        notice.Byte();
        delays_ms.push_back((clock.Seconds() - notice.Double()) * 1000);
    }

    void Send(const ByteWriter& packet) { socket.Send(0, packet.Written()); }
    void Poll() { socket.Poll(*this, {}); }
    void Await(Notice notice) {
        for (last_notice.reset(); last_notice != notice;) Poll();
    }
    void SendPoses() {
        for (const std::size_t size : kPayloadSizes)
            Send(
                Packet(Request::kRaiseEvent).Byte(0).Byte(0).Double(clock.Seconds()).Raw(Bytes(size - sizeof(double))));
    }

    PacketSocket socket;
    const Stopwatch& clock;
    std::vector<double>& delays_ms;
    std::optional<Notice> last_notice;
};

void Seat(Player& player, int seat) {
    const std::string room = std::to_string(seat / rooms::kLargestRoom);
    player.Await(Notice::kWelcome);
    if (seat % rooms::kLargestRoom == 0) {
        player.Send(Packet(Request::kCreateRoom).Text(room).Byte(rooms::kLargestRoom));
        player.Send(Packet(Request::kOpenRoom));
    } else {
        player.Send(Packet(Request::kJoinRoom).Text(room));
    }
    player.Await(Notice::kJoined);
}

void MeasureRelay() {
    constexpr std::size_t kExpected = std::size(kPayloadSizes) * kRounds * kPlayers * (rooms::kLargestRoom - 1);
    const RoomServer server({});
    const Stopwatch clock;
    std::vector<double> delays_ms;
    std::vector<Player> players;
    players.reserve(kPlayers);
    for (int seat = 0; seat < kPlayers; ++seat)
        Seat(players.emplace_back(Address{.port = server.Port()}, clock, delays_ms), seat);

    const double start = clock.Seconds();
    for (int turn = 0; delays_ms.size() < kExpected;) {
        const double elapsed = clock.Seconds() - start;
        if (elapsed > 2 * kRounds * kRoundSeconds) throw Error("{} events were lost", kExpected - delays_ms.size());
        for (; turn < kRounds * kPlayers && turn * kRoundSeconds / kPlayers < elapsed; ++turn)
            players[turn % kPlayers].SendPoses();
        for (Player& player : players) player.Poll();
    }
    Report("relay_p99_ms", Percentile(delays_ms, 0.99));
}

const Benchmark kRelay({"relay_p99_ms"}, MeasureRelay);

}  // namespace
}  // namespace fw::bench
