/*
 * Tests the main menu's multiplayer lobby against a room server in the same process, with
 * OtherPlayer clients as the other people on it. The tests call the methods behind the lobby's
 * buttons, run the engine until an awaited state shows, and then look at the rows, the notice, the
 * open panel or the static Level fields that hand the chosen job to the game. The<RoomClient>() is
 * the game's own connection, apart from those of the others.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/text_input.h"
#include "game/gameplay/career/prices.h"
#include "game/gameplay/main_gameplay.h"
#include "game/multiplayer/lobby_rows.h"
#include "game/multiplayer/main_menu_gpgs.h"
#include "game/multiplayer/other_player.h"
#include "game/profile/company.h"
#include "game/profile/job.h"
#include "game/profile/level.h"
#include "game/ui/main_menu/main_menu.h"
#include "server/room_server.h"
#include "support/wall_clock.h"

namespace fw {
namespace {

// Turns everybody away, as a busy server does.
struct FullServer : PacketSocket::Receiver {
    explicit FullServer(const Address& address) : socket(PacketSocket::Listen(address, 4, 4)) {}

    void OnConnected(PeerId) override {}
    void OnPacket(PeerId peer, ByteView) override {
        // A peer may send more before the dismissal reaches it. insert reports false for one
        // already in the set, so the refusal goes out once per connection; OnDisconnected forgets
        // the peer in case its id comes back.
        if (!refused.insert(peer).second) return;
        socket.Send(peer, rooms::Packet(rooms::Notice::kRefused).Text(rooms::kServerFull).Written());
        socket.Dismiss(peer);
    }
    void OnDisconnected(PeerId peer) override { refused.erase(peer); }

    PacketSocket socket;
    std::set<PeerId> refused;
    // Declared last, so that the socket and the set exist before the thread starts and outlive it:
    // the jthread's destructor runs first, asks for the stop and joins.
    std::jthread thread{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) socket.Poll(*this, std::chrono::milliseconds(5));
    }};
};

struct LobbyTest : testing::Test {
    LobbyTest() {
        The<Scenes>().Load("MainMenu");
        app.engine.RunFor(0.1);
        lobby = RequireObject("Scripts").Require<MainMenu_GPGS>();
        menu = RequireObject("Scripts").Require<MainMenu>();
        Level::multiplayer = true;
        menu->SetPanel(PanelName::Panel_Multiplayer);
        lobby->Init();
    }

    bool Await(const std::function<bool()>& done) { return RunUntil(app.engine, done); }
    // Asks for an active notice as well as the text, so that an old text in a hidden notice does
    // not pass.
    bool AwaitNotice(const char* key) {
        const Object& notice = RequireObject("lobby_notice");
        return Await([&] { return notice.IsActive() && notice.GetInTree<ui::Label>()->Text() == Localize(key); });
    }
    static void Type(const char* input, const char* text) {
        for (ui::TextInput* field : FindAll<ui::TextInput>())
            if (field->Owner().name == input) field->SetValue(text);
    }
    // As the create-room and the two join buttons do.
    void OfferJobs() {
        lobby->GenerateRandomJobs();
        Level::host = 1;
    }
    void JoinRandom() {
        lobby->JoinRandom();
        Level::host = 0;
    }
    void ShowRooms() {
        lobby->ShowRooms();
        Level::host = 0;
    }
    // Still closed.
    OtherPlayer& OthersRoom(const char* name) {
        auto& other = Provide<OtherPlayer>(address);
        other.CreateRoom(name, rooms::kLargestRoom);
        EXPECT_TRUE(Await([&] { return The<RoomClient>().RoomList().size() == 1; }));
        return other;
    }

    // Port 0 lets the system pick a free port. The address keeps the picked one, so a test can
    // destroy the server and start another where the app looks for it. The order of these members
    // matters, as the address is read from the server and the app is given the address.
    std::optional<RoomServer> server{Address{.port = 0}};
    const Address address{.port = server->Port()};
    App app{{.server = fmt::format("{}:{}", address.host, address.port)}};
    Handle<MainMenu_GPGS> lobby;
    Handle<MainMenu> menu;
};

TEST_F(LobbyTest, TheCreatorPlaysTheChosenJobAndKeepsTheTypedName) {
    // Offered twice to show that the second set of rows replaces the first: 20 rows in all, not
    // 40.
    OfferJobs();
    OfferJobs();
    app.engine.RunFrame();
    const std::vector<UIJobMenu*> rows = FindAll<UIJobMenu>();
    ASSERT_EQ(rows.size(), 20u);
    for (const UIJobMenu* row : rows) {
        EXPECT_NE(row->job.from_city, row->job.dest_city);
        for (const CityId city : {8, 11, 16, 20}) EXPECT_TRUE(row->job.from_city != city && row->job.dest_city != city);
        EXPECT_EQ(row->Owner().Require<ui::Label>("job_title").Text(), Company::GetCargoName(row->job.cargo));
    }

    Type("val_user_name", "Ana");
    const RoomJob job = rows[13]->job;
    const std::string promised = rows[13]->Owner().Require<ui::Label>("reward_label").Text();
    rows[13]->OnClick();
    lobby->CreateRoom();
    ASSERT_TRUE(Await([] { return Level::loadGame; }));
    // No room name was typed, so one is made from the job without separators: from city 3 to city
    // 5 for 1200 gives ROOM_351200.
    EXPECT_EQ(The<RoomClient>().RoomName(), fmt::format("ROOM_{}{}{}", job.from_city, job.dest_city, job.reward));
    EXPECT_TRUE(Level::host);
    EXPECT_EQ(std::tie(Level::from_city, Level::dest_city, Level::cargo_id),
              std::tie(job.from_city, job.dest_city, job.cargo));
    EXPECT_EQ(Level::GetMPUsername(), "Ana") << "although this first game has reset the profile";

    // The row's promise is what the delivery pays.
    ASSERT_TRUE(Await([] { return MainGameplay::Find() && MainGameplay::Find()->current_job; }));
    EXPECT_EQ(promised, Euros(MainGameplay::Find()->current_job->reward));
    EXPECT_EQ(MainGameplay::Find()->current_job->reward, job.reward);
    EXPECT_EQ(RequireObject("container_job_info/val_reward").Require<ui::Label>().Text(), promised)
        << "and the pause menu's job says so";
}

TEST_F(LobbyTest, AGuestStartsOnTheFirstSoundJob) {
    OtherPlayer& host = OthersRoom("ABC");
    ShowRooms();
    EXPECT_TRUE(FindAll<UIRoom>().empty());
    host.OpenRoom();
    ASSERT_TRUE(Await([] { return The<RoomClient>().RoomList().at(0).open; }));
    app.engine.RunFrame();
    EXPECT_TRUE(FindAll<UIRoom>().empty()) << "the list waits for the player";
    ShowRooms();
    EXPECT_EQ(FindAll<UIRoom>().size(), 1u);

    Type("val_custom_room", "abc");
    lobby->ConnectCustomRoom();
    ASSERT_TRUE(Await([&] { return menu->CurrentPanel() == PanelName::Panel_Multiplayer_Lobby; }));
    // City 99 makes the first job unsound, so it is passed over. The second is taken, and the
    // third, though sound, comes too late to replace it.
    host.Say(SpawnPointMessage{.cargo = 1, .from_city = 99, .dest_city = 2});
    host.Say(SpawnPointMessage{.cargo = 3, .from_city = 4, .dest_city = 5});
    host.Say(SpawnPointMessage{.cargo = 6, .from_city = 7, .dest_city = 9});
    ASSERT_TRUE(Await([] { return The<Scenes>().IsLoaded("LoadGameplay"); }));
    EXPECT_FALSE(Level::host);
    EXPECT_EQ(std::tie(Level::cargo_id, Level::from_city, Level::dest_city), std::tuple(3, 4, 5));
}

TEST_F(LobbyTest, RefusalsAndALostServerAreToldAndTheNextRequestTriesAgain) {
    OtherPlayer& other = OthersRoom("ABC");
    // The one room is still closed, so there is none to join at random, and a click on its row is
    // refused.
    JoinRandom();
    EXPECT_TRUE(AwaitNotice("NoRoomOpen"));
    lobby->RefreshRooms();
    FindAll<UIRoom>().at(0)->OnClick();
    EXPECT_TRUE(AwaitNotice("RoomNotJoined"));
    OfferJobs();
    // Differs from ABC in letter case alone, which is enough for the name to count as taken.
    Type("val_room_name", "abc");
    lobby->CreateRoom();
    EXPECT_TRUE(AwaitNotice("RoomNameTaken"));

    other.OpenRoom();
    ASSERT_TRUE(Await([] { return The<RoomClient>().RoomList().at(0).open; }));
    JoinRandom();
    ASSERT_TRUE(Await([&] { return menu->CurrentPanel() == PanelName::Panel_Multiplayer_Lobby; }));
    server.reset();
    EXPECT_TRUE(AwaitNotice("RoomServerUnreachable"));
    EXPECT_EQ(menu->CurrentPanel(), PanelName::Panel_Multiplayer);

    // The same address as before, and no step to reconnect: the request itself has to reach the
    // new server.
    server.emplace(address);
    OfferJobs();
    lobby->CreateRoom();
    EXPECT_TRUE(Await([] { return Level::loadGame; }));
}

TEST_F(LobbyTest, AFullServerIsToldAsSuch) {
    // The port must be free before FullServer can listen on it, and the wait makes sure that the
    // client has noticed the loss.
    server.reset();
    ASSERT_TRUE(AwaitNotice("RoomServerUnreachable"));
    const FullServer full(address);
    JoinRandom();
    EXPECT_TRUE(AwaitNotice("ServerFull"));
    // Going offline must not replace the reason with the general RoomServerUnreachable.
    ASSERT_TRUE(Await([] { return !The<RoomClient>().IsOnline(); }));
    EXPECT_TRUE(AwaitNotice("ServerFull")) << "also once the server has let the player go";
}

}  // namespace
}  // namespace fw
