#pragma once

#include <map>
#include <string>

#include "engine/core/random.h"
#include "engine/net/packet_socket.h"
#include "engine/net/room_protocol.h"

namespace fw {

// What one server allows, so that no one can keep it from the others.
struct RoomLimits {
    // Two windows of one machine come from one address, and so do the players behind one home router.
    int most_per_address = 8;
    // In the lobby, before a room is joined, and again after one is left.
    double seconds_to_join = 600;
    // However little they cost. Newcomers beyond are told that the server is full.
    int most_players = 1024;
};

// The room server's rules, apart from any socket. It trusts nothing that a client says: it stamps the sender itself,
// relays only inside the sender's room, and drops whoever breaks the protocol.
class RoomHub : public PacketSocket::Receiver {
public:
    class Outlet {
    public:
        virtual ~Outlet() = default;
        virtual void Send(PeerId peer, ByteView packet) = 0;
        virtual void Drop(PeerId peer) = 0;
        // After what it has been sent.
        virtual void Dismiss(PeerId peer) = 0;
        virtual std::string HostOf(PeerId peer) = 0;
    };

    explicit RoomHub(Outlet& outlet, const RoomLimits& limits = {}) : outlet_(outlet), limits_(limits) {}

    void OnConnected(PeerId peer) override;
    void OnPacket(PeerId peer, ByteView packet) override;
    void OnDisconnected(PeerId peer) override;
    // A few times a second: renews the clients' allowances, and sends the lobby a list that has changed.
    void PassTime(double seconds);
    // The share of its time that the server has lately been busy, from 0 to 1. Newcomers are refused before it
    // falls behind.
    void SetLoad(double busy_share) { load_ = busy_share; }

private:
    struct Room;

    struct Client {
        PeerId peer = 0;
        std::string host;
        std::string version;  // empty until it has said hello
        std::string name;
        bool in_lobby = false;
        bool wants_list = false;
        Room* room = nullptr;
        int actor = 0;
        double allowance = 0;  // packets
        double seconds_connected = 0;
        double seconds_outside_room = 0;
    };

    struct Room {
        std::string version, name;
        int max_players = 0;
        bool open = false;
        int last_actor = 0;
        std::vector<Client*> members;

        bool IsFull() const { return std::ssize(members) >= max_players; }
    };

    // False when the request breaks the protocol.
    bool Handle(Client& client, ByteReader request);
    bool Greet(Client& client, const std::string& version);
    bool HasRoomForNewcomer() const;
    std::string UnusedName(const Client& client, const std::string& name) const;
    void Rename(Client& client, const std::string& name);
    void Create(Client& client, const std::string& name, int max_players);
    void Open(Client& client);
    void Join(Client& client, const std::string& name);
    void JoinRandom(Client& client);
    void Admit(Client& client, Room& room);
    void Leave(Client& client);
    bool Relay(const Client& client, ByteReader& request);

    void Refuse(const Client& client, std::string_view reason);
    void Expel(PeerId peer, std::string_view reason);
    void TellRoom(const Room& room, const ByteWriter& notice, const Client* except);
    void SendRoomList(const Client& client);

    Outlet& outlet_;
    const RoomLimits limits_;
    double load_ = 0;
    std::map<PeerId, Client> clients_;
    std::map<std::pair<std::string, std::string>, Room> rooms_;  // by version and name
    bool list_changed_ = false;
    Random random_;
};

}  // namespace fw
