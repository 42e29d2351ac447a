/*
 * Runs the room server and the cloud server in one process until SIGINT or SIGTERM comes. The
 * command line fills one ServerOptions, from which Serve builds both servers; it then sleeps, and
 * leaving its scope takes them down.
 */
#include <csignal>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/platform/folders.h"
#include "engine/platform/program.h"
#include "server/cloud_server.h"
#include "server/room_server.h"

namespace fw {
namespace {

struct ServerOptions {
    std::string host = "0.0.0.0";
    std::uint16_t room_port = rooms::kUsualPort;
    std::uint16_t cloud_port = cloud::kUsualPort;
    // Empty means not given: the user's data folder is used then, and the cloud copies go over
    // plain HTTP.
    std::filesystem::path data_dir, certificate, private_key;
    RoomLimits limits;
};

void Serve(const ServerOptions& options) {
    // Blocked before any thread starts, so that the signals come to this one.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stop_signals, signal);
    // Threads inherit this mask, and sigwait needs the signals blocked. Otherwise SIGTERM would
    // end the process on the spot, and no destructor would run.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    SetTerminalLogLevel(LogLevel::kInfo);

    const std::filesystem::path folder =
        options.data_dir.empty() ? UserDataFolder("fifthwheel-server") : options.data_dir;
    // Must come before the cloud server, which keeps its database in there. An existing folder is
    // no error.
    std::filesystem::create_directories(folder);
    // Without TLS the players' keys would cross the network in the clear.
    const std::string cloud_host = options.certificate.empty() ? kLoopbackHost : options.host;
    const RoomServer rooms({options.host, options.room_port}, options.limits);
    const CloudServer cloud(
        {{cloud_host, options.cloud_port}, folder / "cloud.db", options.certificate, options.private_key});
    // Asked of the server and not of the options, where port 0 stands for any free one.
    LogInfo("Rooms at {}:{}", options.host, rooms.Port());
    LogInfo("Cloud copies at {}://{}:{}", options.certificate.empty() ? "http" : "https", cloud_host, cloud.Port());

    int signal = 0;
    sigwait(&stop_signals, &signal);
    LogInfo("Stopping");
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    fw::ServerOptions options;
    const auto declare = [&](CLI::App& command) {
        // Has to precede the options, since each takes over these defaults when it is added. The
        // help then shows the values from ServerOptions.
        command.option_defaults()->always_capture_default();
        command.add_option("--host", options.host, "The address to listen on");
        command.add_option("--port", options.room_port, "The UDP port of the rooms; 0 is any free one");
        command.add_option("--cloud-port", options.cloud_port, "The TCP port of the cloud copies; 0 is any free one");
        command.add_option("--data-dir", options.data_dir, "Keep the cloud copies in this folder");
        command
            .add_option("--most-per-address", options.limits.most_per_address, "Players from one IP address at once")
            ->check(CLI::PositiveNumber);
        command
            .add_option("--seconds-to-join", options.limits.seconds_to_join,
                        "Let a player go who has joined no room for so long")
            ->check(CLI::PositiveNumber);
        auto* key = command.add_option("--key", options.private_key, "The certificate's private key");
        auto* certificate = command.add_option("--certificate", options.certificate,
                                               "Serve cloud copies over TLS; without, to this machine only");
        // Either one without the other is refused while the command line is parsed, so Serve need
        // only look at the certificate.
        certificate->needs(key);
        key->needs(certificate);
    };
    return fw::RunProgram(argc, argv, "Fifth Wheel's rooms and cloud copies", declare, [&] { fw::Serve(options); });
}
