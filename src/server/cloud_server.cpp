#include "server/cloud_server.h"

#include <httplib.h>

#include "engine/core/log.h"

namespace fw {
namespace {

enum Status { kOk = 200, kBadRequest = 400, kUnauthorized = 401, kServerError = 500 };

constexpr int kPatienceSeconds = 5;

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

CloudServer::CloudServer(const CloudServerOptions& options)
    : database_(options.database), http_(MakeHttpServer(options)) {
    database_.Run("CREATE TABLE IF NOT EXISTS copies (player TEXT, name TEXT, value TEXT, PRIMARY KEY (player, name))");
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    http_->Get(cloud::kPath, answer).Post(cloud::kPath, answer);
    http_->set_payload_max_length(cloud::kLargestBody)
        .set_keep_alive_max_count(1)
        .set_socket_options(AllowQuickRestart);
    http_->set_read_timeout(kPatienceSeconds).set_write_timeout(kPatienceSeconds);
    // The length limit cannot see into a body that comes in chunks or packed.
    http_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool unbounded = request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
                               (request.method != "GET" && !request.has_header("Content-Length"));
        if (unbounded) response.status = kBadRequest;
        return unbounded ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
    });

    const Address& address = options.address;
    port_ = address.port == 0                                 ? http_->bind_to_any_port(address.host)
            : http_->bind_to_port(address.host, address.port) ? address.port
                                                              : -1;
    if (port_ < 0) throw Error("TCP port {} of {} is taken or not allowed", address.port, address.host);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // It cannot be stopped until it runs.
    while (!http_->is_running()) std::this_thread::yield();
}

CloudServer::~CloudServer() {
    http_->stop();
    thread_.join();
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
