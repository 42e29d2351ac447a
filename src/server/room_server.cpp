#include "server/room_server.h"

namespace fw {

RoomServer::RoomServer(const Address& address)
    : socket_(PacketSocket::Listen(address, kMostClients)),
      port_(socket_.Port()),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

void RoomServer::Serve(const std::stop_token& stop) {
    using std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kLongestWait{20}, kHousekeepingInterval{100};
    for (auto last_housekeeping = steady_clock::now(); !stop.stop_requested();) {
        socket_.Poll(hub_, kLongestWait);
        const auto elapsed = steady_clock::now() - last_housekeeping;
        if (elapsed < kHousekeepingInterval) continue;
        last_housekeeping += elapsed;
        hub_.PassTime(std::chrono::duration<double>(elapsed).count());
        socket_.DropLaggards(hub_);
    }
}

}  // namespace fw
