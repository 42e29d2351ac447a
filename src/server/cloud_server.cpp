#include "server/cloud_server.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include <map>

#include <httplib.h>

#include "engine/core/log.h"

namespace fw {
namespace {

enum Status { kOk = 200, kBadRequest = 400, kUnauthorized = 401, kServerError = 500 };

constexpr int kPatienceSeconds = 5;
// For the whole of a request, however it trickles in: from its connection to the last byte of the answer.
constexpr std::chrono::seconds kDeadline{kPatienceSeconds};
// Each waits on one connection, so that a crowd of idle ones does not hold up the others.
constexpr std::size_t kWorkers = 256;
// Taken at once, so that they only wait here when the machine cannot keep up at all.
constexpr int kQueuedConnections = 512;

// The library answers a connection's socket in one private function only, which starts before it reads a byte.
// The front, which takes the connections, watches each socket and passes it on to the inner server.
using ProcessSocket = bool (httplib::Server::*)(socket_t);
ProcessSocket SocketProcessor();
template <ProcessSocket kProcessor>
struct ReachSocketProcessor {
    friend ProcessSocket SocketProcessor() { return kProcessor; }
};
template struct ReachSocketProcessor<&httplib::Server::process_and_close_socket>;

std::unique_ptr<httplib::Server> MakeHttpServer(const CloudServerOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.private_key.c_str());
    if (!server->is_valid())
        throw Error("{}: this certificate and its key cannot be used", options.certificate.string());
    return server;
}

// The library's own choice would let a second server share the port.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

// Ends every connection that outlives its deadline.
class CloudServer::Deadlines {
public:
    Deadlines() : thread_([this](const std::stop_token& stop) { Watch(stop); }) {}

    // Its own handle on the socket, which stays valid after the socket is closed.
    int Start(socket_t socket, std::chrono::steady_clock::time_point arrival) {
        const int watched = dup(socket);
        const std::lock_guard lock(mutex_);
        if (watched >= 0) ends_[watched] = arrival + kDeadline;
        return watched;
    }

    void Stop(int watched) {
        if (watched < 0) return;
        const std::lock_guard lock(mutex_);
        ends_.erase(watched);
        close(watched);
    }

    // So that nobody waits for the idle ones.
    void EndAll() {
        const std::lock_guard lock(mutex_);
        for (auto& [watched, end] : ends_) shutdown(watched, SHUT_RDWR);
    }

private:
    void Watch(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const auto now = std::chrono::steady_clock::now();
            const std::lock_guard lock(mutex_);
            for (const auto& [watched, end] : ends_)
                if (end < now) shutdown(watched, SHUT_RDWR);
        }
    }

    std::mutex mutex_;
    std::map<int, std::chrono::steady_clock::time_point> ends_;
    std::jthread thread_;
};

// Takes the connections, each with its deadline from the moment it comes, and hands them to the inner server, which
// answers them. One address holds only a few at once: those beyond are closed as soon as they come.
class CloudServer::Front {
public:
    Front(httplib::Server& inner, Deadlines& deadlines, const Address& address)
        : inner_(inner),
          deadlines_(deadlines),
          socket_(Listen(address)),
          workers_(kWorkers),
          thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

    ~Front() {
        thread_.request_stop();
        thread_.join();
        close(socket_);
        deadlines_.EndAll();
        workers_.shutdown();
    }

    int Port() const {
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
        return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                 : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    }

private:
    static socket_t Listen(const Address& address) {
        addrinfo wanted{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        const std::string port = std::to_string(address.port);
        if (getaddrinfo(address.host.c_str(), port.c_str(), &wanted, &found) != 0 || !found)
            throw Error("{}: no such host", address.host);
        const socket_t socket =
            ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
        if (socket >= 0) AllowQuickRestart(socket);
        const bool listening = socket >= 0 && bind(socket, found->ai_addr, found->ai_addrlen) == 0 &&
                               listen(socket, kQueuedConnections) == 0;
        freeaddrinfo(found);
        if (listening) return socket;
        if (socket >= 0) close(socket);
        throw Error("TCP port {} of {} is taken or not allowed", address.port, address.host);
    }

    void Serve(const std::stop_token& stop) {
        constexpr int kPollMs = 100;
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = socket_, .events = POLLIN};
            if (poll(&waiting, 1, kPollMs) <= 0) continue;
            for (;;) {
                sockaddr_storage from{};
                socklen_t length = sizeof from;
                const socket_t socket = accept4(socket_, reinterpret_cast<sockaddr*>(&from), &length, SOCK_CLOEXEC);
                if (socket >= 0) {
                    Take(socket, HostOf(from));
                } else if (errno != EINTR) {
                    // Out of file handles, a connection that gave up on its way in, or nothing more for now.
                    if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    break;
                }
            }
        }
    }

    void Take(socket_t socket, const std::string& host) {
        const auto arrival = std::chrono::steady_clock::now();
        {
            const std::lock_guard lock(mutex_);
            int& held = held_[host];
            if (held >= kMostConnectionsPerAddress) {
                close(socket);
                return;
            }
            ++held;
        }
        const timeval patience{.tv_sec = kPatienceSeconds};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const int watched = deadlines_.Start(socket, arrival);
        workers_.enqueue([this, socket, watched, host] {
            (inner_.*SocketProcessor())(socket);
            deadlines_.Stop(watched);
            const std::lock_guard lock(mutex_);
            if (--held_[host] == 0) held_.erase(host);
        });
    }

    static std::string HostOf(const sockaddr_storage& from) {
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (from.ss_family == AF_INET6)
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(from).sin6_addr, text.data(), text.size());
        else
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(from).sin_addr, text.data(), text.size());
        return text.data();
    }

    httplib::Server& inner_;
    Deadlines& deadlines_;
    const socket_t socket_;
    httplib::ThreadPool workers_;
    std::mutex mutex_;
    std::map<std::string, int> held_;  // connections by address
    std::jthread thread_;
};

CloudServer::CloudServer(const CloudServerOptions& options)
    : database_(options.database), http_(MakeHttpServer(options)), deadlines_(std::make_unique<Deadlines>()) {
    database_.Run("CREATE TABLE IF NOT EXISTS copies (player TEXT, name TEXT, value TEXT, PRIMARY KEY (player, name))");
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    http_->Get(cloud::kPath, answer).Post(cloud::kPath, answer);
    http_->set_payload_max_length(cloud::kLargestBody).set_keep_alive_max_count(1);
    http_->set_read_timeout(kPatienceSeconds).set_write_timeout(kPatienceSeconds);
    // The length limit cannot see into a body that comes in chunks or packed.
    http_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool unbounded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
                               (request.method != "GET" && !request.has_header("Content-Length"));
        if (unbounded) response.status = kBadRequest;
        return unbounded ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
    });

    // The inner server answers only while it has a listening socket of its own. It gets one that nobody can reach.
    http_->set_socket_options([this](socket_t socket) { inner_socket_ = socket; });
    if (http_->bind_to_any_port(kLoopbackHost) < 0) throw Error("No socket can be opened");
    shutdown(inner_socket_, SHUT_RDWR);

    front_ = std::make_unique<Front>(*http_, *deadlines_, options.address);
    port_ = front_->Port();
}

CloudServer::~CloudServer() {
    front_.reset();
    close(inner_socket_);
}

void CloudServer::Answer(const httplib::Request& request, httplib::Response& response) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string credentials = request.get_header_value("Authorization");
    response.status = kUnauthorized;
    if (!credentials.starts_with(kScheme) || !cloud::IsPlayerKey(credentials.substr(kScheme.size()))) return;
    const std::string player = cloud::HashOfPlayerKey(credentials.substr(kScheme.size()));

    try {
        const std::lock_guard lock(database_mutex_);
        if (request.method == "POST") {
            const std::optional<cloud::Values> update = cloud::FromJson(request.body);
            response.status = update && Update(player, *update) ? kOk : kBadRequest;
        } else {
            response.set_content(cloud::ToJson(ValuesOf(player)), "application/json");
            response.status = kOk;
        }
    } catch (const Error& error) {
        LogError("{}", error.what());
        response.status = kServerError;
    }
}

cloud::Values CloudServer::ValuesOf(const std::string& player) {
    cloud::Values values;
    database_.Run("SELECT name, value FROM copies WHERE player = ?", {player},
                  [&](Database::Row row) { values[std::get<std::string>(row[0])] = std::get<std::string>(row[1]); });
    return values;
}

bool CloudServer::Update(const std::string& player, const cloud::Values& update) {
    cloud::Values merged = ValuesOf(player);
    merged.insert(update.begin(), update.end());
    if (merged.size() > cloud::kMostValues) return false;
    database_.Transaction([&] {
        for (const auto& [name, value] : update)
            database_.Run("INSERT OR REPLACE INTO copies VALUES (?, ?, ?)", {player, name, value});
    });
    return true;
}

}  // namespace fw
