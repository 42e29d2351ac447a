/*
 * Runs the hub's rules over a packet socket on a thread of its own. The loop lets the socket hand
 * arrivals to the hub, and about ten times a second tells the hub the load and the time gone by.
 */
#include "server/room_server.h"

#include <algorithm>

namespace fw {

// The thread comes last because Serve uses the socket and the hub at once; on destruction it is
// stopped and joined before either goes.
RoomServer::RoomServer(const Address& address, const RoomLimits& limits)
    : socket_(PacketSocket::Listen(address, limits.most_players + kPlacesToRefuse,
                                   kLingeringPerAddress * limits.most_per_address)),
      port_(socket_.Port()),
      hub_(*this, limits),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

void RoomServer::Serve(const std::stop_token& stop) {
    using std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr std::chrono::milliseconds kLongestWait{20}, kHousekeepingInterval{100};
    // How quickly the measured load follows the true one: about a second.
    constexpr double kLoadFollowing = 0.1;
    double load = 0;
    steady_clock::duration idle{};
    for (auto last_housekeeping = steady_clock::now(); !stop.stop_requested();) {
        idle += socket_.Poll(hub_, kLongestWait);
        const auto elapsed = steady_clock::now() - last_housekeeping;
        if (elapsed < kHousekeepingInterval) continue;
        // Adding the elapsed time, not reading the clock again, loses nothing between rounds.
        last_housekeeping += elapsed;
        // Idle for 80 of 100 ms is 0.2 busy, which lifts a load of 0 to 0.02.
        const double busy = std::clamp(1 - Seconds(idle) / Seconds(elapsed), 0.0, 1.0);
        load += (busy - load) * kLoadFollowing;
        idle = {};
        hub_.SetLoad(load);
        hub_.PassTime(Seconds(elapsed).count());
        socket_.DropLaggards(hub_);
    }
}

}  // namespace fw
