#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/address.h"
#include "engine/net/cloud_protocol.h"
#include "engine/store/database.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace fw {

struct CloudServerOptions {
    Address address;  // port 0 is any free one
    std::filesystem::path database;
    // PEM files. With them it speaks TLS; without, plain HTTP.
    std::filesystem::path certificate, private_key;
};

// Keeps the players' cloud copies for as long as it lives, and acknowledges only what is on the disk.
class CloudServer {
public:
    // A household behind one router, or one player's few requests.
    static constexpr int kMostConnectionsPerAddress = 8;

    // A file or an address that cannot be had is an Error.
    explicit CloudServer(const CloudServerOptions& options);
    ~CloudServer();

    int Port() const { return port_; }

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    cloud::Values ValuesOf(const std::string& player);
    // False when the player would have too many.
    bool Update(const std::string& player, const cloud::Values& update);

    class Front;
    class Deadlines;

    std::mutex database_mutex_;
    Database database_;
    // The front takes the connections, and the inner server answers them.
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<Deadlines> deadlines_;
    std::unique_ptr<Front> front_;
    int inner_socket_ = -1;
    int port_ = 0;
};

}  // namespace fw
