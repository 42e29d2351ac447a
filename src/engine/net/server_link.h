#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/packet_socket.h"

namespace fw {

// A connection to a server, kept on a thread of its own: nothing here waits for the network, and a long frame does
// not look like a lost client. What is sent before the connection stands waits for it.
class ServerLink : PacketSocket::Receiver {
public:
    explicit ServerLink(Address address);
    ~ServerLink() override;

    void Send(Bytes packet);
    std::vector<Bytes> TakeReceived();
    // Sends what is waiting and ends.
    void Close() { closing_ = true; }
    // It was closed, lost, or never made. Destroying it then takes no time.
    bool HasEnded() const { return ended_; }

private:
    void Run(const Address& address);
    void OnConnected(PeerId) override { connected_ = true; }
    void OnPacket(PeerId, ByteView packet) override;
    void OnDisconnected(PeerId) override { Close(); }

    std::mutex mutex_;
    std::vector<Bytes> outgoing_, received_;
    bool connected_ = false;
    std::atomic<bool> closing_ = false, ended_ = false;
    std::thread thread_;
};

}  // namespace fw
