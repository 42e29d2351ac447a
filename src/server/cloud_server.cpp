#include "server/cloud_server.h"

#include <sys/socket.h>
#include <unistd.h>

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
constexpr int kQueuedConnections = 512;

// The library hands a new connection's socket to one private function only, before it reads a byte. The front
// server, which takes the connections, watches each socket and passes it on to the inner one, which answers.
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
    int Start(socket_t socket) {
        const int watched = dup(socket);
        const std::lock_guard lock(mutex_);
        if (watched >= 0) ends_[watched] = std::chrono::steady_clock::now() + kDeadline;
        return watched;
    }

    void Stop(int watched) {
        if (watched < 0) return;
        const std::lock_guard lock(mutex_);
        ends_.erase(watched);
        close(watched);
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

class CloudServer::Front : public httplib::Server {
public:
    Front(httplib::Server& inner, Deadlines& deadlines) : inner_(inner), deadlines_(deadlines) {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        set_socket_options([this](socket_t socket) {
            AllowQuickRestart(socket);
            socket_ = socket;
        });
    }

    // The library's own queue of new connections holds only a handful, and a crowd of them would make an honest
    // one wait to be let in. Listening again makes it longer.
    void LengthenQueue() const { ::listen(socket_, kQueuedConnections); }

private:
    bool process_and_close_socket(socket_t socket) override {
        const int watched = deadlines_.Start(socket);
        const bool answered = (inner_.*SocketProcessor())(socket);
        deadlines_.Stop(watched);
        return answered;
    }

    httplib::Server& inner_;
    Deadlines& deadlines_;
    socket_t socket_ = INVALID_SOCKET;
};

CloudServer::CloudServer(const CloudServerOptions& options)
    : database_(options.database),
      http_(MakeHttpServer(options)),
      deadlines_(std::make_unique<Deadlines>()),
      front_(std::make_unique<Front>(*http_, *deadlines_)) {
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

    const Address& address = options.address;
    front_->set_read_timeout(kPatienceSeconds).set_write_timeout(kPatienceSeconds);
    port_ = address.port == 0                                  ? front_->bind_to_any_port(address.host)
            : front_->bind_to_port(address.host, address.port) ? address.port
                                                               : -1;
    if (port_ < 0) throw Error("TCP port {} of {} is taken or not allowed", address.port, address.host);
    front_->LengthenQueue();
    thread_ = std::thread([this] { front_->listen_after_bind(); });
    // It cannot be stopped until it runs.
    while (!front_->is_running()) std::this_thread::yield();
}

CloudServer::~CloudServer() {
    front_->stop();
    thread_.join();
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
