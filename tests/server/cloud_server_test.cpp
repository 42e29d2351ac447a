#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "engine/platform/folders.h"
#include "server/cloud_server.h"

namespace fw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A bare TCP connection to this machine, from one of its loopback addresses, which says only what the test tells it
// to.
class Connection {
public:
    explicit Connection(int port, const std::string& from = kLoopbackHost)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, kLoopbackHost, &address.sin_addr);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~Connection() {
        if (socket_ >= 0) close(socket_);
    }

    bool Say(std::string_view text) { return send(socket_, text.data(), text.size(), MSG_NOSIGNAL) > 0; }
    // Empty once the server has closed the connection, or when nothing came in time.
    std::string Hear(std::chrono::milliseconds patience) {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        if (poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return "nothing";
        std::array<char, 256> heard{};
        const ssize_t size = recv(socket_, heard.data(), heard.size(), 0);
        return size > 0 ? std::string(heard.data(), size) : "";
    }

private:
    int socket_;
};

struct CloudServerTest : testing::Test {
    TemporaryFolder folder;
    CloudServer server{{.database = folder.Path() / "cloud.db"}};
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: fifthwheel\r\n", cloud::kPath);
};

TEST_F(CloudServerTest, ACrowdOfIdleConnectionsFromOneAddressDoesNotHoldUpAnother) {
    std::vector<Connection> idle;
    for (int each = 0; each < 300; ++each) idle.emplace_back(server.Port()).Say(each % 2 ? "" : "GET ");

    const Clock::time_point start = Clock::now();
    Connection honest(server.Port(), "127.0.0.2");
    honest.Say(request + "\r\n");
    EXPECT_THAT(honest.Hear(3s), testing::StartsWith("HTTP/1.1 401"));
    EXPECT_LT(Clock::now() - start, 1s);

    // The crowd's own address still has its few places, and no more.
    int open = 0;
    for (Connection& each : idle) open += each.Hear(0ms) == "nothing";
    EXPECT_EQ(open, CloudServer::kMostConnectionsPerAddress);
}

// More idle connections, from more addresses, than there are workers to wait on them: those that wait for a worker
// use up their time as they wait.
TEST_F(CloudServerTest, AConnectionsDeadlineRunsFromItsArrival) {
    const Clock::time_point start = Clock::now();
    std::vector<Connection> idle;
    for (int address = 1; address <= 40; ++address)
        for (int each = 0; each < CloudServer::kMostConnectionsPerAddress; ++each)
            idle.emplace_back(server.Port(), fmt::format("127.0.1.{}", address));
    for (Connection& each : idle) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + 7s - Clock::now());
        ASSERT_EQ(each.Hear(std::max(left, 0ms)), "") << "closed in time";
    }
}

TEST_F(CloudServerTest, ARequestThatTricklesInIsCutOffAtItsDeadline) {
    Connection trickle(server.Port());
    trickle.Say(request);
    const Clock::time_point start = Clock::now();
    std::string heard = "nothing";
    for (int line = 0; heard == "nothing" && Clock::now() - start < 10s; ++line) {
        trickle.Say(fmt::format("X-Line-{}: still coming\r\n", line));
        heard = trickle.Hear(500ms);
    }
    EXPECT_EQ(heard, "") << "the server has closed it";
    EXPECT_LT(Clock::now() - start, 7s);
}

}  // namespace
}  // namespace fw
