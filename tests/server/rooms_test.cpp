/*
 * Plays real clients against the room server over loopback; the server is a child process, except
 * in the last test, where it runs inside this one. Each Driver turns what it hears into strings,
 * and Next runs frames until there is one and takes it off the front, so a test reads as the
 * messages expected in order. Two connections have no order between them, so a test waits for one
 * client's answer before another client relies on it.
 */
#include <gmock/gmock.h>

#include "engine/net/room_client.h"
#include "engine/net/server_link.h"
#include "engine/platform/folders.h"
#include "server/room_server.h"
#include "support/child_process.h"
#include "support/wall_clock.h"

namespace fw {
namespace {

using rooms::Packet;
using rooms::Receivers;
using rooms::Request;
using testing::ElementsAre;

// A client that writes down what it hears.
struct Driver : RoomClient, RoomListener {
    void OnJoinedRoom() override { heard.push_back(fmt::format("in {} as {}", RoomName(), OwnActor())); }
    void OnRefused(const std::string& reason) override { heard.push_back(reason); }
    void OnPlayerJoined(const RoomPlayer& player) override { heard.push_back(player.name + " joined"); }
    void OnPlayerLeft(const RoomPlayer& player) override { heard.push_back(player.name + " left"); }
    void OnEvent(std::uint8_t code, ByteView payload, int sender) override {
        heard.push_back(fmt::format("event {} of {} bytes from {}", code, payload.size(), sender));
    }
    void OnDisconnected() override { heard.emplace_back("disconnected"); }

    std::vector<std::string> heard;
};

struct RoomsTest : testing::Test {
    explicit RoomsTest(std::vector<std::string> limits = {}) : server(folder.Path(), std::move(limits)) {}

    // The driver is its own listener, and is so before it connects, so that no message is missed.
    // No frame is run here.
    Driver& Arrive(const char* name, const char* version = "1") {
        Driver& driver = Provide<Driver>();
        driver.AddListener(driver);
        driver.SetPlayerName(name);
        driver.Connect(address, version);
        return driver;
    }

    std::string Next(Driver& driver) {
        // A message that does not come within RunUntil's 30 seconds yields a word that fails the
        // comparison, instead of a hang.
        if (!RunUntil(engine, [&] { return !driver.heard.empty(); })) return "nothing";
        const std::string first = driver.heard.front();
        driver.heard.erase(driver.heard.begin());
        return first;
    }

    Driver& Host(const char* name, const char* room, int max_players = 20) {
        Driver& host = Arrive(name);
        host.CreateRoom(room, max_players);
        host.OpenRoom();
        host.JoinRoom(room);  // its refusal shows that the opening has arrived
        // Both answers are taken here, so the host starts its test with an empty list. ASSERT_EQ
        // would need a function that returns void.
        EXPECT_EQ(Next(host), fmt::format("in {} as 1", room));
        EXPECT_EQ(Next(host), "already in a room");
        return host;
    }

    // The order of these members matters: the server is started with the folder's path, and the
    // address comes from what the server logged. Destruction runs backwards, so the server stops
    // before its folder goes.
    TemporaryFolder folder;
    ServerProcess server;
    const Address address = Address::Parse(server.rooms_address, 0);
    Engine engine;
    const Bytes payload = Bytes(3);
};

TEST_F(RoomsTest, EventsStayInTheirRoomAndCarryTheirTrueSender) {
    Driver &ana = Host("Ana", "NORTH"), &cyd = Host("Cyd", "SOUTH"), &bob = Arrive("Bob");
    bob.JoinLobby();
    ASSERT_TRUE(RunUntil(engine, [&] { return bob.RoomList().size() == 2; }));
    bob.JoinRoom("NORTH");
    EXPECT_EQ(Next(bob), "in NORTH as 2");
    EXPECT_EQ(Next(ana), "Bob joined");

    // Ana gets both events, but Bob hears 55 first, because 52 was for the others. The sender 2 is
    // his number in the room, which he does not pass himself.
    bob.RaiseEvent(52, payload, Receivers::kOthers);
    bob.RaiseEvent(55, payload, Receivers::kAll);
    EXPECT_EQ(Next(ana), "event 52 of 3 bytes from 2");
    EXPECT_EQ(Next(ana), "event 55 of 3 bytes from 2");
    EXPECT_EQ(Next(bob), "event 55 of 3 bytes from 2");
    bob.OpenRoom();
    EXPECT_EQ(Next(bob), "only its creator opens a room");
    EXPECT_THAT(cyd.heard, ElementsAre());

    // Stop returns -1 for a process that a signal killed, so 0 means that the server handled
    // SIGTERM and exited normally.
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_EQ(Next(ana), "Bob left");
    EXPECT_EQ(Next(ana), "disconnected");
}

TEST_F(RoomsTest, ClosedFullAndForeignRoomsCannotBeJoined) {
    Host("Ana", "ALONE", 1);
    Driver &cyd = Arrive("Cyd"), &bob = Arrive("Bob"), &old = Arrive("Old", "0");
    cyd.CreateRoom("SOON", 20);
    // Waiting for Cyd's entry makes sure that the name is taken before Bob asks for it.
    Next(cyd);
    bob.CreateRoom("SOON", 20);
    for (const char* room : {"SOON", "ALONE", "NONE"}) bob.JoinRoom(room);
    // SOON is still closed and Ana alone fills ALONE, so there is no room to pick.
    bob.JoinRandomRoom();
    for (const char* reason :
         {"the name is taken", "the room is closed", "the room is full", "no such room", "no room is open"})
        EXPECT_EQ(Next(bob), reason);

    cyd.OpenRoom();
    // Cyd sent the opening before this event, so hearing the event come back shows that the room
    // is open.
    cyd.RaiseEvent(1, payload, Receivers::kAll);
    Next(cyd);
    old.JoinRoom("SOON");
    EXPECT_EQ(Next(old), "no such room");
    bob.JoinRandomRoom();
    EXPECT_EQ(Next(bob), "in SOON as 2");
}

TEST_F(RoomsTest, WhoeverBreaksTheProtocolIsDroppedAndTheRoomGoesOn) {
    Driver& ana = Host("Ana", "NORTH");
    const Bytes hello = Packet(Request::kHello).Text("1").Written();
    // Each entry is all that one connection sends: a request before the greeting, a second
    // greeting, the lone byte 200, a name of 25 letters, a room for 21, an event of 2000 bytes,
    // and 3000 packets at once.
    const std::vector<Bytes> offences[] = {
        {Packet(Request::kJoinLobby).Written()},
        {hello, hello},
        {hello, {200}},
        {hello, Packet(Request::kSetName).Text(std::string(25, 'x')).Written()},
        {hello, Packet(Request::kCreateRoom).Text("BIG").Byte(21).Written()},
        {hello, Packet(Request::kRaiseEvent).Raw(Bytes(2000)).Written()},
        [&] {
            std::vector<Bytes> flood(3000, Packet(Request::kLeaveLobby).Written());
            flood.front() = hello;
            return flood;
        }(),
    };
    for (const std::vector<Bytes>& offence : offences) {
        ServerLink rogue(address);
        for (const Bytes& packet : offence) rogue.Send(packet);
        // The pointer difference is the index of the offence, from 0 for the early lobby request
        // to 6 for the flood.
        EXPECT_TRUE(RunUntil(engine, [&] { return rogue.HasEnded(); })) << &offence - offences;
    }
    ana.RaiseEvent(100, payload, Receivers::kAll);
    EXPECT_EQ(Next(ana), "event 100 of 3 bytes from 1");
}

TEST_F(RoomsTest, APlayerWhoKeepsComingAndGoingCannotHaveTheOthersDropped) {
    constexpr int kVisits = 200, kAnswers = 5;
    Driver &ana = Host("Ana", "NORTH"), &bob = Arrive("Bob");
    for (int visit = 0; visit < kVisits; ++visit) {
        bob.JoinRoom("NORTH");
        bob.LeaveRoom();
    }
    for (int visit = 0; visit < kVisits; ++visit) {
        ASSERT_EQ(Next(ana), "Bob joined");
        // Bob's visits make Ana send 1000 events in all. They go to the others, so her own list
        // holds just his joins and leaves.
        for (int answer = 0; answer < kAnswers; ++answer) ana.RaiseEvent(51, payload, Receivers::kOthers);
        ASSERT_EQ(Next(ana), "Bob left");
    }
    ana.RaiseEvent(100, payload, Receivers::kAll);
    EXPECT_EQ(Next(ana), "event 100 of 3 bytes from 1");
}

// Every client of a test comes from this machine.
struct StrictRoomsTest : RoomsTest {
    StrictRoomsTest() : RoomsTest({"--most-per-address", "2", "--seconds-to-join", "1"}) {}
};

TEST_F(StrictRoomsTest, OneAddressCannotTakeEveryPlaceNorIdleInTheLobby) {
    Driver &ana = Host("Ana", "NORTH"), &bob = Arrive("Bob");
    bob.JoinLobby();
    // Once Bob sees the room list he holds the second place, so Cyd is sure to be the third.
    ASSERT_TRUE(RunUntil(engine, [&] { return bob.RoomList().size() == 1; }));
    Driver& cyd = Arrive("Cyd");
    EXPECT_EQ(Next(cyd), "too many players from one address");
    EXPECT_EQ(Next(cyd), "disconnected");
    EXPECT_EQ(Next(bob), "disconnected") << "after a second without a room";

    // Bob's end has freed a place. Dan asks for a room at once, within the second allowed, and
    // gets number 2 because Bob never joined one.
    Driver& dan = Arrive("Dan");
    dan.JoinRoom("NORTH");
    EXPECT_EQ(Next(dan), "in NORTH as 2");
    EXPECT_EQ(Next(ana), "Dan joined");
    ana.RaiseEvent(100, payload, Receivers::kOthers);
    EXPECT_EQ(Next(dan), "event 100 of 3 bytes from 1");
}

TEST_F(RoomsTest, APlayerWhoTakesAnotherOnesNameIsToldApart) {
    Driver& ana = Host("Ana", "NORTH");
    Driver& impostor = Arrive("Ana");
    impostor.JoinRoom("NORTH");
    EXPECT_EQ(Next(impostor), "in NORTH as 2");
    EXPECT_EQ(Next(ana), "Ana 2 joined");
}

// A player who comes to a server that has all the players it can take hears why it is turned away.
TEST(RoomServerTest, BeyondItsMostPlayersANewcomerIsToldItIsFull) {
    struct Newcomer : PacketSocket::Receiver {
        explicit Newcomer(std::uint16_t port) : socket(PacketSocket::Connect({.port = port})) {}
        void OnConnected(PeerId) override { socket.Send(0, Packet(Request::kHello).Text("1").Written()); }
        void OnPacket(PeerId, ByteView packet) override {
            ByteReader notice(packet);
            heard = notice.Byte() == static_cast<std::uint8_t>(rooms::Notice::kRefused) ? notice.Text() : "welcome";
        }
        void OnDisconnected(PeerId) override {}

        PacketSocket socket;
        std::string heard;
    };
    constexpr int kMostPlayers = 2;
    const RoomServer server({}, {.most_players = kMostPlayers});
    std::vector<std::unique_ptr<Newcomer>> newcomers;
    // With two places the loop runs for 0, 1 and 2, and the last is one too many. Each is answered
    // before the next connects, which settles who is turned away.
    for (int each = 0; each <= kMostPlayers; ++each) {
        newcomers.push_back(std::make_unique<Newcomer>(server.Port()));
        for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             newcomers.back()->heard.empty() && std::chrono::steady_clock::now() < limit;)
            for (const auto& newcomer : newcomers) newcomer->socket.Poll(*newcomer, std::chrono::milliseconds(1));
    }
    EXPECT_EQ(newcomers[kMostPlayers - 1]->heard, "welcome");
    EXPECT_EQ(newcomers[kMostPlayers]->heard, rooms::kServerFull);
}

}  // namespace
}  // namespace fw
