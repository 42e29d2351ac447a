/*
 * Drives a RoomHub directly and checks whom it admits, whom it lets go and how it tells names
 * apart. The fixture is also the hub's outlet: tests feed in connections, packets, elapsed time
 * and load, and the hub answers through Send, Drop and Dismiss, whose results are kept in told and
 * gone. Each peer connects and says hello before its other requests. Peer numbers matter, as the
 * address is derived from them, and tests that need other limits build a hub of their own on the
 * same fixture.
 */
#include <gmock/gmock.h>

#include "server/room_hub.h"

namespace fw {
namespace {

using rooms::Notice;
using rooms::Packet;
using rooms::Request;
using testing::ElementsAre;

// The hub's rules without a socket: each peer has an address, and the test reads what it was told.
struct RoomHubTest : testing::Test, RoomHub::Outlet {
    // Keeps one string per refusal, welcome or room listing and ignores other notices, so Last()
    // can still return an older answer. A listing has a text and a number to skip, then pairs of
    // number and name up to the end; the names become one string such as "Ana, Ana 2".
    void Send(PeerId peer, ByteView packet) override {
        ByteReader notice(packet);
        const auto kind = static_cast<Notice>(notice.Byte());
        if (kind == Notice::kRefused) told[peer].push_back(notice.Text());
        if (kind == Notice::kWelcome) told[peer].emplace_back("welcome");
        if (kind == Notice::kJoined) {
            notice.Text();
            notice.Int();
            std::vector<std::string> names;
            while (!notice.AtEnd()) {
                notice.Int();
                names.push_back(notice.Text());
            }
            told[peer].push_back(fmt::format("{}", fmt::join(names, ", ")));
        }
    }
    // Both ways of losing a peer go into the same list, so the tests do not tell them apart.
    void Drop(PeerId peer) override { gone.push_back(peer); }
    void Dismiss(PeerId peer) override { gone.push_back(peer); }
    std::string HostOf(PeerId peer) override {
        // Peers 0 to 99 share one address and 100 to 199 another, while from 200 on each has its
        // own: 203 gets 10.0.1.3. Pick numbers by whether a test should meet the limit per
        // address.
        return peer < 100 ? "10.0.0.1" : peer < 200 ? "10.0.0.2" : fmt::format("10.0.1.{}", peer - 200);
    }

    // Says hello with its name, and tells what it heard back.
    std::string Arrive(PeerId peer, const std::string& name = "") {
        hub.OnConnected(peer);
        hub.OnPacket(peer, Packet(Request::kHello).Text("1").Written());
        hub.OnPacket(peer, Packet(Request::kSetName).Text(name).Written());
        return Last(peer);
    }
    std::string Last(PeerId peer) { return told[peer].empty() ? "nothing" : told[peer].back(); }

    // Must stay above hub, whose initializer reads it. The two records below are built after hub
    // and destroyed before it, so the hub must not call the outlet while it is being constructed
    // or destroyed.
    RoomLimits limits{.most_per_address = 3, .seconds_to_join = 60};
    RoomHub hub{*this, limits};
    std::map<PeerId, std::vector<std::string>> told;
    std::vector<PeerId> gone;
};

TEST_F(RoomHubTest, ABusyServerTurnsNewcomersAwayBeforeItFallsBehind) {
    // All peers here are below 100 and share an address; with the fixture's limit of 3 the fourth
    // would be refused for that reason instead of the load.
    limits.most_per_address = 100;
    RoomHub busy(*this, limits);
    const auto greet = [&](PeerId peer) {
        busy.OnConnected(peer);
        busy.OnPacket(peer, Packet(Request::kHello).Text("1").Written());
        return Last(peer);
    };
    for (PeerId peer = 0; peer < 10; ++peer) greet(peer);
    busy.PassTime(3);
    busy.SetLoad(0.3);
    EXPECT_EQ(greet(10), "welcome");

    // The newcomer who has only just come counts, though the load does not show it yet.
    busy.SetLoad(0.4);
    EXPECT_EQ(greet(11), "welcome");
    EXPECT_EQ(greet(12), rooms::kServerFull);
    EXPECT_THAT(gone, ElementsAre(12));

    // Those already in go on, and a newcomer is welcome again once the load has fallen.
    busy.OnPacket(0, Packet(Request::kCreateRoom).Text("ROOM").Byte(20).Written());
    EXPECT_THAT(told[0], ElementsAre("welcome", "")) << "in the room, its only player still unnamed";
    // No time passes between this and the greeting, so the new load has to count at once.
    busy.SetLoad(0.2);
    EXPECT_EQ(greet(13), "welcome");
}

// As when the server restarts and every player comes back: nobody has been here long enough to show what a player
// costs, and the load still reads nothing.
TEST_F(RoomHubTest, ACrowdThatComesAtOnceIsLetInOnlyAsFarAsItCanBeServed) {
    // Peers 0 to 99 share an address, so the limit is raised to the size of both waves together to
    // leave load as the only ground for refusal.
    limits.most_per_address = 2000;
    RoomHub crowded(*this, limits);
    const auto greet = [&](PeerId first, int count) {
        int welcomed = 0;
        for (PeerId peer = first; peer < first + count; ++peer) {
            crowded.OnConnected(peer);
            crowded.OnPacket(peer, Packet(Request::kHello).Text("1").Written());
            welcomed += Last(peer) == "welcome";
            EXPECT_THAT(Last(peer), testing::AnyOf("welcome", rooms::kServerFull));
        }
        return welcomed;
    };
    const int first_wave = greet(0, 1000);
    EXPECT_GT(first_wave, 0);
    EXPECT_LT(first_wave, 500);
    // Each peer is either welcomed or let go, and let go only once.
    EXPECT_EQ(std::ssize(gone), 1000 - first_wave);

    // Once they show what they cost, as many again fit in what is left.
    crowded.PassTime(3);
    crowded.SetLoad(0.25);
    // The first wave now costs 0.25, so an equal second one would bring the load to about 0.5. The
    // two waves use separate peer numbers because told keeps the answers of the first.
    EXPECT_NEAR(greet(1000, 1000), first_wave, 1);
}

TEST_F(RoomHubTest, BeyondTheMostPlayersNewcomersAreToldTheServerIsFull) {
    limits.most_players = 3;
    RoomHub small(*this, limits);
    // Numbers from 200 up have an address each, so only the total of 3 can turn the fourth away.
    for (const PeerId peer : {200, 201, 202, 203}) {
        small.OnConnected(peer);
        small.OnPacket(peer, Packet(Request::kHello).Text("1").Written());
    }
    EXPECT_EQ(Last(202), "welcome");
    EXPECT_EQ(Last(203), rooms::kServerFull);
    EXPECT_THAT(gone, ElementsAre(203));

    // Peer 203 is never reported as disconnected. If a refused peer still held a place, 204 would
    // be the fourth and be refused too.
    small.OnDisconnected(200);
    small.OnConnected(204);
    small.OnPacket(204, Packet(Request::kHello).Text("1").Written());
    EXPECT_EQ(Last(204), "welcome");
}

TEST_F(RoomHubTest, OneAddressHasOnlySoManyPlaces) {
    for (const PeerId peer : {1, 2, 3, 4, 100}) Arrive(peer);
    EXPECT_EQ(Last(3), "welcome");
    EXPECT_EQ(Last(4), "too many players from one address");
    EXPECT_EQ(Last(100), "welcome");
    EXPECT_THAT(gone, ElementsAre(4));

    hub.OnDisconnected(1);
    EXPECT_EQ(Arrive(5), "welcome");
}

TEST_F(RoomHubTest, WhoJoinsNoRoomInTimeIsLetGo) {
    for (const PeerId peer : {1, 2, 3}) Arrive(peer);
    // Being in the lobby does not stop the clock; only a room does.
    hub.OnPacket(1, Packet(Request::kJoinLobby).Written());
    hub.OnPacket(2, Packet(Request::kCreateRoom).Text("ROOM").Byte(20).Written());
    hub.OnPacket(2, Packet(Request::kOpenRoom).Written());
    hub.PassTime(50);
    hub.OnPacket(3, Packet(Request::kJoinRoom).Text("ROOM").Written());
    hub.OnPacket(3, Packet(Request::kLeaveRoom).Written());
    // At 65 seconds peer 1 is past its 60, while peer 3, who left the room at 50, has used 15.
    // Another 50 bring peer 3 to 65 as well, and peer 2 stays because it is still in its room.
    hub.PassTime(15);
    EXPECT_THAT(gone, ElementsAre(1));
    hub.PassTime(50);
    EXPECT_THAT(gone, ElementsAre(1, 3)) << "back in the lobby, its time starts again";
}

TEST_F(RoomHubTest, NoTwoPlayersShareAName) {
    const std::string longest(rooms::kLongestName, 'x');
    Arrive(1, "Ana");
    hub.OnPacket(1, Packet(Request::kCreateRoom).Text("ROOM").Byte(20).Written());
    hub.OnPacket(1, Packet(Request::kOpenRoom).Written());
    Arrive(2, "Ana");
    Arrive(100, "Bob");
    hub.OnPacket(100, Packet(Request::kSetName).Text("Ana").Written());
    Arrive(101, longest);
    Arrive(102, longest);
    for (const PeerId peer : {2, 100, 101, 102}) hub.OnPacket(peer, Packet(Request::kJoinRoom).Text("ROOM").Written());
    // The last to join sees everyone, in order of joining. The longest name gives up two
    // characters for " 2", so the numbered name still fits within kLongestName.
    EXPECT_EQ(Last(102), fmt::format("Ana, Ana 2, Ana 3, {}, {} 2", longest, longest.substr(2)));

    // A name that is given up can be taken.
    hub.OnPacket(1, Packet(Request::kSetName).Text("Cyd").Written());
    hub.OnDisconnected(2);
    Arrive(3, "Ana");
    hub.OnPacket(3, Packet(Request::kJoinRoom).Text("ROOM").Written());
    // Only the newcomer gets the freed name: "Ana 3" keeps its number, and the renamed peer keeps
    // its place in the list.
    EXPECT_EQ(Last(3), fmt::format("Cyd, Ana 3, {}, {} 2, Ana", longest, longest.substr(2)));
}

TEST_F(RoomHubTest, ANameThatOnlyLooksLikeAnotherIsToldApartByItsNumber) {
    Arrive(200, "Bob");
    hub.OnPacket(200, Packet(Request::kCreateRoom).Text("ROOM").Byte(20).Written());
    hub.OnPacket(200, Packet(Request::kOpenRoom).Written());
    const struct {
        const char* given;
        const char* shown;
    } kLookAlikes[] = {
        {"Bob\u200b", "Bob"},                          // a zero-width space
        {"Bob ", "Bob"},                               // spaces around it
        {" Bob", "Bob"},                               //
        {"\u00a0Bob\u3000", "Bob"},                    // other kinds of space
        {"B\u043eb", "B\u043eb"},                      // a Cyrillic o
        {"\u202eboB", "boB"},                          // turned right to left
        {"\u2066Bob\u2069", "Bob"},                    // isolated
        {"Bo\u0301b", "Bo\u0301b"},                    // a combining accent
        {"B\u00f3b", "B\u00f3b"},                      // an accented letter
        {"[ff0000]Bob", "Bob"},                        // coloured
        {"[ff0000]B[-]ob[-]", "Bob"},                  //
        {"BOB", "BOB"},                                // shouted
        {"\uff22\uff4f\uff42", "\uff22\uff4f\uff42"},  // full-width letters
    };
    // Every entry must be taken for Bob, as the expected number is peer - 199: peer 201 becomes
    // number 2 and the thirteenth, 213, number 14. An entry that did not clash would shift the
    // numbers after it.
    PeerId peer = 201;
    for (const auto& [given, shown] : kLookAlikes) {
        Arrive(peer, given);
        hub.OnPacket(peer, Packet(Request::kJoinRoom).Text("ROOM").Written());
        const std::string names = Last(peer);
        // The newcomer is listed last, so its name is what follows the last separator.
        EXPECT_EQ(names.substr(names.rfind(", ") + 2), fmt::format("{} {}", shown, peer - 199)) << given;
        ++peer;
    }

    // Names that only share letters stay as they are.
    for (const std::string name : {"Bobby", "Rob", "B ob", "Bo", "\u0414\u0438\u043c\u0430"}) {
        Arrive(peer, name);
        hub.OnPacket(peer, Packet(Request::kJoinRoom).Text("ROOM").Written());
        const std::string names = Last(peer);
        EXPECT_EQ(names.substr(names.rfind(", ") + 2), name);
        ++peer;
    }
    // Clashes with the last name of the loop above, which must stay in that list. The number is 2
    // although Bob has reached 14, so each name is counted separately.
    Arrive(peer, "\u0414\u0418\u041c\u0410");
    hub.OnPacket(peer, Packet(Request::kJoinRoom).Text("ROOM").Written());
    EXPECT_THAT(Last(peer), testing::EndsWith(", \u0414\u0418\u041c\u0410 2")) << "in capitals of any alphabet";
}

}  // namespace
}  // namespace fw
