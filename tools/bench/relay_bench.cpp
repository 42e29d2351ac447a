// 25 full rooms send their poses, each four times a second, through one server on this machine. Then a thousand
// players come to one server, more than it can serve, and those it lets in drive in full rooms: first one after
// another, then all within a second, as when a server restarts.
#include <atomic>
#include <map>
#include <thread>
#include <utility>

#include "bench/bench.h"
#include "engine/core/error.h"
#include "server/room_server.h"

namespace fw::bench {
namespace {

using rooms::Notice;
using rooms::Packet;
using rooms::Request;

constexpr int kRooms = 25;
// Rooms are full, so a player's event goes to the largest possible number of others.
constexpr int kPlayers = kRooms * rooms::kLargestRoom;
constexpr int kRounds = 40;
constexpr double kRoundSeconds = 0.25;
constexpr std::size_t kPayloadSizes[] = {80, 56};  // the truck's pose, and its trailer's

// A player of the steady test, polled by the one thread that measures. Sender and receiver read
// the same clock, so a time written into a packet can be subtracted on arrival.
struct Player : PacketSocket::Receiver {
    Player(const Address& server, const Stopwatch& shared_clock, std::vector<double>& all_delays)
        : socket(PacketSocket::Connect(server)), clock(shared_clock), delays_ms(all_delays) {}

    void OnConnected(PeerId) override { Send(Packet(Request::kHello).Text("bench")); }
    void OnDisconnected(PeerId) override { throw Error("a player was disconnected"); }
    void OnPacket(PeerId, ByteView packet) override {
        ByteReader notice(packet);
        last_notice = static_cast<Notice>(notice.Byte());
        if (last_notice != Notice::kEvent) return;
        // The sender and one more byte come before the payload and must be read to reach the time
        // at its head.
        notice.Int();
        notice.Byte();
        delays_ms.push_back((clock.Seconds() - notice.Double()) * 1000);
    }

    void Send(const ByteWriter& packet) { socket.Send(0, packet.Written()); }
    void Poll() { socket.Poll(*this, {}); }
    void Await(Notice notice) {
        // Forgets the last notice first, so that one received earlier does not end the wait.
        for (last_notice.reset(); last_notice != notice;) Poll();
    }
    void SendPoses() {
        // The clock's 8 bytes are part of the size: 80 is the time and 72 bytes of filling.
        for (const std::size_t size : kPayloadSizes)
            Send(
                Packet(Request::kRaiseEvent).Byte(0).Byte(0).Double(clock.Seconds()).Raw(Bytes(size - sizeof(double))));
    }

    PacketSocket socket;
    const Stopwatch& clock;
    std::vector<double>& delays_ms;
    std::optional<Notice> last_notice;
};

// Takes a player from the welcome into its room. Seats must be filled in order: the first of a
// room creates and opens it, and the wait at the end ensures that it is in before the next one
// asks to join.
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
    // An event is expected at everyone in the room but its sender, so each player should receive 2
    // * 40 events from each of the others.
    constexpr std::size_t kExpected = std::size(kPayloadSizes) * kRounds * kPlayers * (rooms::kLargestRoom - 1);
    // A server lets a crowd that comes all at once in only as far as it is sure to serve it, until those it has let
    // in have been there long enough to show what they cost. So the rooms fill in a few waves.
    constexpr int kWave = 10 * rooms::kLargestRoom;
    constexpr double kSecondsBetweenWaves = 2.5;
    // The players share one address, so the server's limit for an address is raised to fit them.
    const RoomServer server({}, {.most_per_address = kPlayers});
    const Stopwatch clock;
    std::vector<double> delays_ms;
    std::vector<Player> players;
    // Room for everyone is set aside, so that no player moves in memory as others are added.
    players.reserve(kPlayers);
    for (int seat = 0; seat < kPlayers; ++seat) {
        // Those already seated go on being polled while the next wave waits.
        if (seat > 0 && seat % kWave == 0)
            for (const double wave_end = clock.Seconds() + kSecondsBetweenWaves; clock.Seconds() < wave_end;)
                for (Player& player : players) player.Poll();
        Seat(players.emplace_back(Address{.port = server.Port()}, clock, delays_ms), seat);
    }

    const double start = clock.Seconds();
    for (int turn = 0; delays_ms.size() < kExpected;) {
        const double elapsed = clock.Seconds() - start;
        // Sending takes 40 rounds of 0.25 s, or 10 s; the events have twice that to arrive.
        if (elapsed > 2 * kRounds * kRoundSeconds) throw Error("{} events were lost", kExpected - delays_ms.size());
        // Spreads the players evenly over a round: turn n is due at n * 0.25 s / kPlayers. Turns
        // that have fallen due while polling are made up at once.
        for (; turn < kRounds * kPlayers && turn * kRoundSeconds / kPlayers < elapsed; ++turn)
            players[turn % kPlayers].SendPoses();
        for (Player& player : players) player.Poll();
    }
    Report("relay_p99_ms", Percentile(delays_ms, 0.99));
}

const Benchmark kRelay({"relay_p99_ms"}, MeasureRelay);

constexpr int kOffered = 1000;
constexpr double kSecondsAfterArrivals = 10;
constexpr int kClientThreads = 4;
// Between rounds of the players of one thread, so that they leave the server its share of the machine.
constexpr std::chrono::milliseconds kRest{1};
constexpr int kMostRooms = kOffered / rooms::kLargestRoom;

// What the players of all threads share.
struct Crowd {
    // Starts when the crowd is made, and sets both the arrivals and the times in the packets.
    Stopwatch clock;
    std::atomic<int> seats = 0, refused = 0, unanswered = 0, lost = 0, events_lost = 0;
    // Says which rooms may be joined, as a room's creator and the others in it may belong to
    // different threads.
    std::array<std::atomic<bool>, kMostRooms> room_is_open{};
};

// A player who comes, is let in or turned away, and drives in a room, numbering its poses.
struct Newcomer : PacketSocket::Receiver {
    // A welcome leads from kComing to kSeating, and a joined room to kDriving. The last two states
    // are ends.
    enum class State { kComing, kSeating, kDriving, kTurnedAway, kLost };

    Newcomer(const Address& server, Crowd& all, std::vector<double>& delays)
        : socket(PacketSocket::Connect(server)), crowd(all), delays_ms(delays) {}

    void OnConnected(PeerId) override { Send(Packet(Request::kHello).Text("bench")); }
    void OnDisconnected(PeerId) override {
        // Someone turned away has been counted already, so the disconnection that follows adds
        // nothing.
        if (state == State::kTurnedAway || state == State::kLost) return;
        // Before any answer it counts as unanswered; once let in, as lost.
        ++(state == State::kComing ? crowd.unanswered : crowd.lost);
        state = State::kLost;
    }
    void OnPacket(PeerId, ByteView packet) override {
        ByteReader notice(packet);
        const auto kind = static_cast<Notice>(notice.Byte());
        if (kind == Notice::kWelcome) {
            // Seats are numbered by welcome and not by arrival, so those turned away leave no gaps
            // in the rooms.
            seat = crowd.seats++;
            state = State::kSeating;
        } else if (kind == Notice::kRefused && notice.Text() == rooms::kServerFull) {
            ++crowd.refused;
            state = State::kTurnedAway;
        } else if (kind == Notice::kJoined) {
            if (IsCreator()) {
                Send(Packet(Request::kOpenRoom));
                // Set after the request to open has been sent, since others look at it before they
                // ask to join.
                crowd.room_is_open.at(Room()) = true;
            }
            state = State::kDriving;
            next_poses = crowd.clock.Seconds();
        } else if (kind == Notice::kEvent) {
            const int sender = notice.Int();
            notice.Byte();
            const int number = notice.Int();
            delays_ms.push_back((crowd.clock.Seconds() - notice.Double()) * 1000);
            const auto [last, is_first] = last_heard.try_emplace(sender, number);
            // The first number heard from a sender is just a starting point, as it may have been
            // driving before this player joined. After that 7 must be followed by 8; a jump from 7
            // to 10 is counted once.
            if (!is_first && number != std::exchange(last->second, number) + 1) ++crowd.events_lost;
        }
    }

    int Room() const { return seat / rooms::kLargestRoom; }
    bool IsCreator() const { return seat % rooms::kLargestRoom == 0; }
    void Send(const ByteWriter& packet) { socket.Send(0, packet.Written()); }

    void Act() {
        // Runs the callbacks above, so what follows acts on the newest state.
        socket.Poll(*this, {});
        if (state == State::kSeating && !asked) {
            const std::string room = std::to_string(Room());
            if (IsCreator())
                Send(Packet(Request::kCreateRoom).Text(room).Byte(rooms::kLargestRoom));
            else if (crowd.room_is_open.at(Room()))
                Send(Packet(Request::kJoinRoom).Text(room));
            asked = IsCreator() || crowd.room_is_open.at(Room());
        }
        if (state != State::kDriving || crowd.clock.Seconds() < next_poses) return;
        // Moves on from the time that was due and not from now, so a late turn does not slow the
        // rate.
        next_poses += kRoundSeconds;
        for (const std::size_t size : kPayloadSizes) {
            // The number and the time count towards the size, which keeps the load the same as in
            // the steady test.
            const std::size_t rest = size - sizeof(int) - sizeof(double);
            Send(Packet(Request::kRaiseEvent)
                     .Byte(0)
                     .Byte(0)
                     .Int(++poses)
                     .Double(crowd.clock.Seconds())
                     .Raw(Bytes(rest)));
        }
    }

    PacketSocket socket;
    Crowd& crowd;
    // Belongs to the thread that polls this player, so adding to it needs no lock.
    std::vector<double>& delays_ms;
    State state = State::kComing;
    int seat = 0;
    bool asked = false;
    double next_poses = 0;
    // Counts packets, two to a round, so that a receiver can expect consecutive numbers.
    int poses = 0;
    std::map<int, int> last_heard;
};

// Offers the players at a given rate and measures the delays among those let in. Falling short of
// full admission is a result here and not an error, so it is printed beside the figure.
void MeasureCrowd(std::string_view figure, double arrivals_per_second) {
    const RoomServer server({}, {.most_per_address = kOffered});
    const Address address{.port = server.Port()};
    Crowd crowd;
    std::array<std::vector<double>, kClientThreads> delays_ms;
    // At 50 arrivals a second this is 20 + 10 = 30 s; at 1000 a second, 11 s.
    const double end = kOffered / arrivals_per_second + kSecondsAfterArrivals;
    {
        // The threads are joined where this block ends, so their delays are complete before they
        // are gathered.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kClientThreads; ++thread) {
            threads.emplace_back([&, thread] {
                // Held by pointer, so that a player stays in place while the vector grows.
                std::vector<std::unique_ptr<Newcomer>> players;
                // Each thread takes every fourth player: thread 1 has 1, 5, 9 and so on. Player
                // 100 is due after 2 s at 50 a second.
                for (int offered = thread; crowd.clock.Seconds() < end;) {
                    for (; offered < kOffered && offered / arrivals_per_second < crowd.clock.Seconds();
                         offered += kClientThreads)
                        players.push_back(std::make_unique<Newcomer>(address, crowd, delays_ms[thread]));
                    for (const auto& player : players) player->Act();
                    std::this_thread::sleep_for(kRest);
                }
            });
        }
    }
    std::vector<double> all_delays;
    for (const std::vector<double>& some : delays_ms) all_delays.insert(all_delays.end(), some.begin(), some.end());
    fmt::print("{} players offered: {} let in, {} turned away, {} never answered; {} lost, {} events lost\n", kOffered,
               crowd.seats.load(), crowd.refused.load(), crowd.unanswered.load(), crowd.lost.load(),
               crowd.events_lost.load());
    // The percentile is taken over all threads together, as those of single threads could not be
    // combined.
    Report(figure, Percentile(all_delays, 0.99));
}

const Benchmark kOverload({"relay_overload_p99_ms"}, [] { MeasureCrowd("relay_overload_p99_ms", 50); });
// A rate equal to the number of players brings them all within one second.
const Benchmark kBurst({"relay_burst_p99_ms"}, [] { MeasureCrowd("relay_burst_p99_ms", kOffered); });

}  // namespace
}  // namespace fw::bench
