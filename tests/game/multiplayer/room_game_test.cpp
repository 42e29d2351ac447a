/*
 * Runs the real game in a multiplayer room on a server in the same process, and plays the other
 * people with OtherPlayer clients, who can send any record and keep the payloads they receive. The
 * fixture brings the game in as the creator, then Bob, and holds the truck that the game builds
 * for him as remote. Tests make Bob send poses, chat, jobs or odd data and check the scene, or
 * check what he has heard. Sending does not wait for the game to act, so a test has to wait, often
 * through HearBobOut, before it looks.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_input.h"
#include "game/gameplay/game_fixture.h"
#include "game/layers.h"
#include "game/multiplayer/gameplay_gpgs.h"
#include "game/multiplayer/other_player.h"
#include "game/multiplayer/room_text.h"
#include "game/multiplayer/start_places.h"
#include "game/ui/pause/garage.h"
#include "game/ui/pause/pause_menu.h"
#include "game/vehicle/trailer.h"
#include "game/world/map.h"
#include "game/world/road_graph.h"
#include "server/room_server.h"

namespace fw {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Speed and velocity are not given here, so a test of a moving rig sets them on the returned
// record.
VehicleHandlerGPGS PoseAt(const Vec3& position, const Vec3& rotation) {
    return PoseRecord<VehicleHandlerGPGS>(position, rotation);
}

// The real game as a room's creator, and Bob, whose truck has been announced.
class RoomGameTest : public GameTest {
protected:
    // The order matters. The room exists before the game starts, so the game comes up as its
    // creator; Bob waits until the room is listed as open, since he joins at random, and announces
    // his truck once the job has reached him.
    void SetUp() override {
        The<RoomClient>().Connect(address, kGameVersion);
        The<RoomClient>().CreateRoom("ROOM", rooms::kLargestRoom);
        ASSERT_TRUE(Await([] { return The<RoomClient>().IsInRoom(); }));
        Level::multiplayer = Level::host = true;
        // The job sent to newcomers carries this city, which the test with Dan reads back.
        Level::dest_city = 1;
        Start();

        bob.SetPlayerName("[ff0000]Bob");
        bob.JoinLobby();
        ASSERT_TRUE(Await([&] { return !bob.RoomList().empty() && bob.RoomList().front().open; }));
        bob.JoinRandomRoom();
        ASSERT_TRUE(Await([&] { return !bob.heard[msg_init].empty(); }));
        // The name in the record differs on purpose from the one Bob gave the server, so a test
        // can tell which of the two the game shows.
        bob.Say(SpawnGPGS{.veh_id = 7, .cargo_id = kCargoLogs, .username = "[ff0000]Someone else\n"});
        HearBobOut();
        ASSERT_EQ(main->multiplayer_gpgs->players.size(), 1u);
        remote = main->multiplayer_gpgs->players.front();
    }

    // Events arrive in order, so all that he has said has been heard once his next line has.
    void HearBobOut() {
        // A new number on each call, so that the line of an earlier call cannot end the wait: the
        // third call waits for a chat that ends in ": 3".
        const std::string mark = std::to_string(++marks_);
        bob.Say(ChatGPGS{.msg_text = mark});
        ASSERT_TRUE(Await([&] { return TextOf("textList").ends_with(": " + mark); }));
    }
    // The offset is in the frame of the player's truck as it stands now, with z as metres ahead.
    // Bob gets the same heading.
    void PutBob(const Vec3& beside_own_truck) {
        bob.Say(PoseAt(main->truck->Owner().WorldPose() * beside_own_truck, main->truck->Owner().EulerAngles()));
        HearBobOut();
    }
    bool IsBobSolid() const {
        // Solid means that some collider within 20 m of his truck is on the remote layer. Triggers
        // are left out, as they stop nothing.
        return !OverlapSphere(remote->Owner().Position(), 20, LayerBit(kLayerRemote), Triggers::kIgnore).empty();
    }

    std::optional<RoomServer> server{Address{.port = 0}};
    const Address address{.port = server->Port()};
    OtherPlayer& bob = Provide<OtherPlayer>(address);
    // Empties itself when the game destroys Bob's truck, which is how tests see that he has gone.
    Handle<Vehicle> remote;

private:
    int marks_ = 0;
};

TEST_F(RoomGameTest, ARigThatAppearsInsideThePlayersIsNotSolidUntilTheyHaveParted) {
    const Vec3 start = main->truck->Owner().Position();
    // One metre ahead and 0.3 m aside puts the two trucks inside each other. If Bob's were solid,
    // physics would push the player's truck away, which the 0.2 m limit below would show.
    PutBob({0.3, 0, 1});
    EXPECT_LT(glm::distance(remote->Owner().Position(), start), 2) << "the first pose places it";
    Wait(1);
    EXPECT_FALSE(IsBobSolid());
    EXPECT_LT(glm::distance(main->truck->Owner().Position(), start), 0.2);

    // A glide leads to the pose before the last.
    for (const double ahead : {30, 30, 20, 20}) {
        // Each distance is sent twice for that reason: after the second 30 he glides to 30 m, and
        // after the second 20 to 20 m.
        PutBob({0, 0, ahead});
        Wait(0.5);
    }
    Wait(1);
    EXPECT_TRUE(IsBobSolid());

    // Having parted once does not count for good: a leap away and straight back inside must end
    // the solidity again, and do no damage.
    PutBob({0, 0, 150});
    PutBob({0, 0, 0});
    Wait(1);
    EXPECT_FALSE(IsBobSolid());
    EXPECT_EQ(main->truck->damage, 0);
}

// Bob rolls into the parked rig, from behind or backing up to it from ahead, and stops a metre past where the two meet,
// as the last poses before his own game stopped him carry him on.
TEST_F(RoomGameTest, ATouchFromAnotherRigShovesTheParkedOneNoHarderThanAKnockWould) {
    // The sign of kmh gives the direction of travel and the sign of ahead the side he comes from.
    // If the parked truck stays put, Bob's ends 10 m behind it (-40 + 30) or 11 m ahead of it (40
    // - 29).
    const struct {
        double kmh;
        double ahead;  // metres from the parked truck to where Bob's truck sets off
        double rolled;
    } kTouches[] = {{16, -40, 30}, {-10, 40, 29}};
    for (const auto& touch : kTouches) {
        const Vehicle& own = *main->truck;
        const Vec3 forward = own.Owner().Forward();
        const Vec3 heading = own.Owner().EulerAngles();
        // Takes the faster of truck and trailer, since either may be the part that is hit. A
        // missing trailer counts as standing still.
        const auto rig_speed = [&] {
            return std::max(own.rigidbody->Speed(), own.trailer ? own.trailer->rigidbody->Speed() : 0) * kKmhPerMps;
        };
        const Vec3 start = own.Owner().Position() + forward * touch.ahead;
        const Vec3 way = forward * std::copysign(1.0, touch.kmh);
        // Sends the pose after the given metres along his way. The speed field has no sign, so it
        // is the velocity that tells backing up from driving on: at 16 km/h it is about 4.4 m/s
        // forward, at -10 about 2.8 m/s backward.
        const auto say = [&](double rolled, double kmh) {
            VehicleHandlerGPGS pose = PoseAt(start + way * rolled, heading);
            const Vec3 velocity = way * (std::abs(kmh) / kKmhPerMps);
            std::tie(pose.velocityX, pose.velocityY, pose.velocityZ) = std::tuple(velocity.x, velocity.y, velocity.z);
            pose.speed = static_cast<int>(std::abs(kmh));
            bob.Say(pose);
        };
        // Two equal poses and a second's wait bring him to rest at the start, as a glide leads to
        // the pose before the last.
        say(0, 0);
        say(0, 0);
        Wait(1);
        double fastest = 0;
        // The metres covered in the 0.25 s between two poses, about 1.11 at 16 km/h, so that the
        // positions agree with the speed sent along with them.
        const double step = std::abs(touch.kmh) / kKmhPerMps / 4;
        // Runs four steps past the end. There the distance is held at touch.rolled and the speed
        // is 0, so the last poses say that he has stopped.
        for (double rolled = 0; rolled < touch.rolled + 4 * step; rolled += step) {
            say(std::min(rolled, touch.rolled), rolled < touch.rolled ? touch.kmh : 0);
            Wait(0.25);
            fastest = std::max(fastest, rig_speed());
        }
        // Watches for two more seconds, as the shove may come late. The standing pose is repeated
        // every fifth sample, which keeps the rhythm of 0.25 s.
        for (int sample = 0; sample < 40; ++sample) {
            if (sample % 5 == 0) say(touch.rolled, 0);
            Wait(0.05);
            fastest = std::max(fastest, rig_speed());
        }
        // The limit is 4 km/h for the first touch and 2.5 for the second, and afterwards the rig
        // must be all but at rest.
        EXPECT_LT(fastest, std::abs(touch.kmh) / 4) << touch.kmh;
        EXPECT_LT(rig_speed(), 1) << touch.kmh;
        say(300, 0);  // out of the way of the next
        Wait(1);
    }
}

// The other way round: the player's own truck runs into Bob's parked trailer, which stops it as a wall would.
TEST_F(RoomGameTest, TheTruckRunningIntoAParkedRigIsStoppedByItWithoutBouncingOff) {
    const Vehicle& own = *main->truck;
    const Vec3 forward = own.Owner().Forward();
    const Vec3 from = own.Owner().Position();
    const VehicleHandlerGPGS parked = PoseAt(from + forward * 35.0, own.Owner().EulerAngles());
    // Sent twice, so that his rig stands at the pose itself and is not still gliding there when
    // the truck sets off.
    bob.Say(parked);
    bob.Say(parked);
    HearBobOut();
    Key("W", true);
    ASSERT_TRUE(Await([&] { return own.vehicleController->vehicleSpeed_Km > 16; }));
    Key("W", false);
    // Starts above any speed the truck has here, so that the first sample replaces it.
    double slowest = 100;
    double farthest = 0;
    for (int sample = 0; sample < 100; ++sample) {
        if (sample % 5 == 0) bob.Say(parked);
        Wait(0.05);
        // Speed along the first heading, which turns negative when the truck goes backwards.
        // Below, that allows a rebound of less than 5 km/h.
        const double along = glm::dot(own.rigidbody->Velocity(), forward) * kKmhPerMps;
        slowest = std::min(slowest, along);
        farthest = std::max(farthest, glm::dot(own.Owner().Position() - from, forward));
    }
    // His trailer reaches back to some 19 m ahead of where the truck set off, and his truck stands at 35 m.
    EXPECT_LT(farthest, 25);
    EXPECT_GT(slowest, -5) << "thrown back";
}

// By the frame, whatever the clock does; and a trailer's wheels on both sides roll the way the truck's do.
TEST_F(RoomGameTest, AnotherPlayersWheelsTurnFiveDegreesAFrameForEachKmh) {
    VehicleHandlerGPGS pose =
        PoseAt(main->truck->Owner().WorldPose() * Vec3{8, 0, 30}, main->truck->Owner().EulerAngles());
    // Both poses have the same position, so the wheels can take their turning from the speed field
    // alone: 2 km/h makes 10 degrees a frame.
    pose.speed = 2;
    bob.Say(pose);
    bob.Say(pose);
    HearBobOut();
    Wait(1);
    ASSERT_TRUE(remote->trailer);
    const Trailer& trailer = *remote->trailer;
    // Keeps each wheel with its up direction before the measurement. The wheel is the first child
    // of its pivot.
    std::vector<std::pair<const Object*, Vec3>> wheels;
    for (const Object* pivot : {remote->ref_wheel_pivots_f[0].get(), remote->ref_wheel_pivots_r[1].get(),
                                trailer.ref_wheel_pivots_f[0].get(), trailer.ref_wheel_pivots_f[1].get(),
                                trailer.ref_wheel_pivots_r[0].get(), trailer.ref_wheel_pivots_r[3].get()})
        wheels.emplace_back(pivot->Children().front(), pivot->Children().front()->Up());

    // At half the time scale, a turn reckoned from game time would come out different from one
    // reckoned by the frame.
    The<Clock>().time_scale = 0.5;
    const std::int64_t first_frame = The<Clock>().FrameCount();
    // Kept short because the angle below is known only up to half a turn: at 10 degrees a frame,
    // 18 frames would reach 180.
    Wait(0.05);
    const auto frames = static_cast<double>(The<Clock>().FrameCount() - first_frame);
    The<Clock>().time_scale = 1;
    const Vec3 axle = remote->Owner().Right();
    for (const auto& [wheel, up] : wheels) {
        const Vec3 now = wheel->Up();
        // The signed angle from the old up direction to the new one about the axle, so three
        // frames give 30. One axle direction serves for both sides, so a wheel rolling the wrong
        // way comes out negative.
        const double turned = glm::degrees(std::atan2(glm::dot(glm::cross(up, now), axle), glm::dot(up, now)));
        EXPECT_NEAR(turned, 10 * frames, 0.5) << wheel->Parent()->Parent()->name;
    }
}

TEST_F(RoomGameTest, TheChatTakesEveryKeyUntilEscapeClosesItAndNothingElse) {
    const int lights = main->truck->headlight_phase;
    Press("U");
    ASSERT_TRUE(main->multiplayer_gpgs->IsChatOpen());
    // Sends a text event and a key press for each, as a keyboard does. The text must end up in the
    // input while the keys leave headlights, handbrake and the open chat as they were. The U that
    // opened the chat came without text, hence "l u".
    for (const auto& [key, typed] : {std::pair{"L", "l"}, {"Space", " "}, {"U", "u"}}) {
        The<Input>().Post(input_event::Text{typed});
        Press(key);
    }
    EXPECT_TRUE(main->multiplayer_gpgs->IsChatOpen());
    EXPECT_EQ(RequireObject("mInput").Require<ui::TextInput>().Value(), "l u");
    EXPECT_EQ(main->truck->headlight_phase, lights);
    EXPECT_FALSE(main->truck->handbrake);

    Press("Escape");
    EXPECT_FALSE(main->multiplayer_gpgs->IsChatOpen());
    EXPECT_FALSE(MainGameplay::paused);
    Press("U");
    EXPECT_TRUE(main->multiplayer_gpgs->IsChatOpen());
    EXPECT_FALSE(MainGameplay::paused);
}

// Or one player could have another send his truck without end.
TEST_F(RoomGameTest, EachPlayerWhoAsksForTheTruckIsAnsweredOnce) {
    for (int ask = 0; ask < 3; ++ask) bob.RaiseEvent(msg_requestspawn, kRequestSpawnPayload, rooms::Receivers::kOthers);
    // Once this returns the game has heard all three requests, so a pose counted from here on is
    // later than any answer.
    HearBobOut();
    // The game's poses go out after its answers, so once a new one has come every answer has too.
    const std::size_t poses = bob.heard[msg_vehicle].size();
    ASSERT_TRUE(Await([&] { return bob.heard[msg_vehicle].size() > poses; }));
    EXPECT_EQ(bob.heard[msg_spawn].size(), 1u);
}

TEST_F(RoomGameTest, ANewcomerIsToldTheTruckAndThenItsTuning) {
    // Changed after the first two tunings went out, so a 2 in the last one shows that it was read
    // anew for the answer.
    Level::SetVehicleBullbar(0, 2);
    bob.RaiseEvent(msg_requestspawn, kRequestSpawnPayload, rooms::Receivers::kOthers);
    // Two when his truck was built, and one after the answer, when he has a truck to put it on.
    ASSERT_TRUE(Await([&] { return !bob.heard[msg_spawn].empty() && bob.Heard<VehicleTuningGPGS>().size() == 3; }));
    EXPECT_EQ(bob.Heard<VehicleTuningGPGS>().back().bullbars, 2);
    EXPECT_EQ(bob.Heard<VehicleTuningGPGS>().back().nameplate, "-1");
}

TEST_F(RoomGameTest, TheNameOfAnotherPlayerFloatsOverHisTruckOnTheHudUntilHeLeaves) {
    PutBob({0, 0, 40});
    PutBob({0, 0, 40});
    Wait(0.5);
    ASSERT_TRUE(remote->hud_text);
    const ui::Label& label = *remote->hud_text;
    EXPECT_EQ(label.Text(), "Bob");
    EXPECT_EQ(label.font_size, 45);
    EXPECT_EQ(label.color, kWhite);
    EXPECT_EQ(label.Owner().Parent()->name, "hud_parent");
    ASSERT_TRUE(label.IsShown());
    // The position is empty when the point cannot be put on the screen, so it is checked before
    // the label is compared with it.
    const std::optional<Vec2> over = Camera::Main()->WorldToScreen(remote->hud_text_pos->Position());
    ASSERT_TRUE(over);
    EXPECT_LT(glm::distance(label.ScreenCenter(), *over), 2);

    // A handle of its own, because remote->hud_text is out of reach once the truck has gone. The
    // label hangs under hud_parent and not under the truck, so it has to be removed as well.
    const Handle<ui::Label> kept = remote->hud_text;
    bob.LeaveRoom();
    ASSERT_TRUE(Await([&] { return !remote; }));
    Wait(0.1);
    EXPECT_FALSE(kept);
}

// Everybody on the road tells the newcomer's lobby the room's job, and sets up each truck's tuning afresh.
TEST_F(RoomGameTest, OnEachArrivalEveryRemoteTruckHasItsTuningSetUpAgain) {
    OtherPlayer& cleo = Provide<OtherPlayer>(address);
    cleo.JoinRoom("ROOM");
    ASSERT_TRUE(Await([&] { return !cleo.heard[msg_init].empty(); }));
    cleo.Say(SpawnGPGS{.veh_id = 3, .cargo_id = kCargoLogs, .username = "Cleo"});
    ASSERT_TRUE(Await([&] { return main->multiplayer_gpgs->players.size() == 2; }));

    // Two as each truck was built, and Bob's once more as Cleo came.
    ASSERT_TRUE(Await([&] { return bob.heard[msg_tuning].size() == 5; }));
    // Dan announces no truck, so two remote trucks remain and his arrival sets up both once more:
    // 5 + 2 = 7 tunings. Bob's third job message is the one for Dan, after those for himself and
    // Cleo.
    OtherPlayer& dan = Provide<OtherPlayer>(address);
    dan.JoinRoom("ROOM");
    // Bob and Dan are told of the arrival apart, and each only when his own connection is read.
    ASSERT_TRUE(Await([&] { return bob.heard[msg_init].size() == 3 && !dan.heard[msg_init].empty(); }));
    EXPECT_EQ(bob.heard[msg_tuning].size(), 7u) << "the tunings are sent before the job";
    EXPECT_EQ(dan.Heard<SpawnPointMessage>().front().dest_city, 1);
}

TEST_F(RoomGameTest, TheNextJobIsTheAnnouncedOneOrElseIsDrawnAndAnnounced) {
    // The milk for city 5 replaces the cars announced before it. The hay does not replace the milk
    // in turn, as kCityCount is one past the last city id.
    bob.Say(NextJobGPGS{.cargo = kCargoCars, .dest_city = 2});
    bob.Say(NextJobGPGS{.cargo = kCargoMilk, .dest_city = 5});
    bob.Say(NextJobGPGS{.cargo = kCargoHay, .dest_city = kCityCount});
    bob.Say(ChangeTrailerGPGS{.trailer = kCargoMilk});
    HearBobOut();
    main->JobComplete(true);
    main->multiplayer_gpgs->NextJob();
    EXPECT_EQ(main->current_job->job_cargo, kCargoMilk);
    EXPECT_EQ(main->current_job->dest_city_id, 5);
    EXPECT_EQ(main->truck->trailer->TrainObject().name, remote->trailer->TrainObject().name);

    // The announced job has been used up, so this time the game draws one and must tell the
    // others.
    main->multiplayer_gpgs->NextJob();
    ASSERT_TRUE(Await([&] { return bob.heard[msg_changetrailer].size() == 2; }));
    // Two trailer changes but a single job message: the first job came from Bob and is not
    // announced back to him.
    ASSERT_EQ(bob.heard[msg_nextjob].size(), 1u);
    const NextJobGPGS drawn = bob.Heard<NextJobGPGS>().front();
    EXPECT_EQ(drawn.dest_city, main->current_job->dest_city_id);
    EXPECT_THAT(main->cities[0]->near_cities_dist_1, testing::Contains(drawn.dest_city));
    EXPECT_EQ(bob.Heard<ChangeTrailerGPGS>().back().trailer, drawn.cargo);
}

// The room knows the player by the truck that they came in.
TEST_F(RoomGameTest, TheDealerSellsButCannotSwapTheTruck) {
    main->Pause(true);
    main->pause_menu->SetPanel(PausePanelId::kTruckDealer);
    const Object& dealer = RequireObject("Panel_Pause").Require("panel_truckdealer");
    // The button stays in view and merely stops reacting, so being active and being interactive
    // are checked apart.
    ASSERT_TRUE(dealer.Require("btn_select").IsActive());
    EXPECT_FALSE(dealer.Require<ui::Widget>("btn_select").interactive);
    main->pause_menu->garage->ChangeTruckDealer(true);
    EXPECT_TRUE(dealer.Require("btn_purchase_money").IsActive());
    EXPECT_TRUE(dealer.Require<ui::Widget>("btn_purchase_money").interactive);
}

TEST_F(RoomGameTest, EveryTruckShowsTheNameTheServerGaveItsPlayer) {
    EXPECT_EQ(remote->username, "Bob") << "not the name his own message claims";
    OtherPlayer& twin = Provide<OtherPlayer>(address);
    twin.SetPlayerName("[ff0000]Bob");
    twin.JoinRandomRoom();
    ASSERT_TRUE(Await([&] { return twin.IsInRoom(); }));
    // Claims the same name as Bob, yet the truck shows "Bob 2", the name by which the server keeps
    // the two apart.
    twin.Say(SpawnGPGS{.veh_id = 7, .cargo_id = kCargoLogs, .username = "[ff0000]Bob"});
    ASSERT_TRUE(Await([&] { return main->multiplayer_gpgs->players.size() == 2; }));
    EXPECT_EQ(main->multiplayer_gpgs->players.back()->username, "Bob 2");
}

TEST_F(RoomGameTest, HostileEventsDoNoHarm) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Close to the largest finite float, about 3.4e38, so a check for infinity or NaN alone would
    // let it through.
    const Vec3 far_out(3e38);
    // Bob has a truck already; a second announcement must not add another player, as the count at
    // the end shows.
    bob.Say(SpawnGPGS{.veh_id = 3, .cargo_id = 0, .username = "Bob again"});
    // Both ends of the range, because an id used as an index has to be checked below as well as
    // above.
    for (const int id : {kHuge, kLeast}) {
        bob.Say(VehicleStatsGPGS{.horn = id, .blinkers = id, .headlights = id, .stoplights = id, .rearlights = id});
        bob.Say(VehicleTuningGPGS{.bullbars = id,
                                  .antenna = id,
                                  .nameplate = std::string(400, 'W'),
                                  .companyname = "\xff\n",
                                  .topbar = id,
                                  .wheels = id,
                                  .paint = id,
                                  .colorr = far_out.x,
                                  .colorg = far_out.y,
                                  .colorb = far_out.z,
                                  .leds = id,
                                  .beacon = id,
                                  .small_flags = id,
                                  .big_flags = id});
        bob.Say(ChangeTrailerGPGS{.trailer = id});
        VehicleHandlerGPGS pose = PoseAt(far_out, far_out);
        pose.velocityX = pose.velocityY = pose.velocityZ = -far_out.x;
        pose.speed = id;
        bob.Say(pose);
        bob.Say(PoseRecord<TrailerHandlerGPGS>(far_out, far_out, id));
        HearBobOut();
    }
    // A proper pose after the wild ones. The NaN pose that follows must not move him from it, so
    // he is still looked for at 40 m.
    PutBob({0, 0, 40});
    bob.Say(VehicleHandlerGPGS{.positionX = NAN});
    // Every code from 0 to 255, with a payload of 0 to 6 bytes: code 7 comes empty and code 13
    // with six. The codes the game does know thus arrive with contents of the wrong size too.
    for (int code = 0; code < 256; ++code) bob.RaiseEvent(code, Bytes(code % 7, 0xff), rooms::Receivers::kAll);
    // Taking out the inner [-] and the line break joins the rest into a new tag, [ff0000], which
    // must not survive either. The length limit applies to what is left, so the line shows exactly
    // kLongestChatLine letters.
    bob.Say(ChatGPGS{.msg_text = "[ff[-]00\n00]" + std::string(500, 'a')});
    HearBobOut();
    Wait(1);

    EXPECT_EQ(main->multiplayer_gpgs->players.size(), 1u);
    EXPECT_TRUE(remote->trailer && IsFinite(remote->trailer->Owner().Forward()));
    EXPECT_NEAR(glm::distance(remote->Owner().Position(), main->truck->Owner().Position()), 40, 1);
    EXPECT_THAT(TextOf("textList"), HasSubstr("\nBob: " + std::string(kLongestChatLine, 'a') + '\n'));
    EXPECT_TRUE(IsFreeToDrive());
}

TEST_F(RoomGameTest, ALostServerRemovesTheOthersAndTheDriveGoesOn) {
    // Taken while remote still exists, to see that the trailer goes together with the truck.
    const Handle<Trailer> trailer = remote->trailer;
    server.reset();
    ASSERT_TRUE(Await([&] { return !remote; }));
    Wait(0.1);
    EXPECT_FALSE(trailer);
    EXPECT_THAT(ui::StripMarkup(TextOf("mp_info_list")), EndsWith("You drive on alone."));
    EXPECT_TRUE(IsFreeToDrive());
    Wait(15);
    EXPECT_TRUE(RequireObject("mp_info_list").Require<ui::Widget>().IsShown()) << "the console keeps its last word";

    // With no server to announce jobs, the game must still find the next one and hitch a trailer
    // for it.
    main->JobComplete(true);
    main->multiplayer_gpgs->NextJob();
    EXPECT_TRUE(main->current_job && main->truck->trailer);
}

// Needs no room: the place number alone tells the players of a full room apart. Each place is
// compared with all earlier ones in its city, so every pair is checked once.
TEST_F(GameTest, AFullRoomStartsWithRoomToSpareInEveryCity) {
    Start();
    for (const Map* city : FindAll<Map>()) {
        std::vector<Vec3> taken;
        for (int place = 0; place < rooms::kLargestRoom; ++place) {
            const Vec3 start = StartPlace(The<Roads>().Graph(), city->init_spawn->WorldPose(), place).position;
            for (const Vec3& other : taken) EXPECT_GT(glm::distance(start, other), 4) << city->id << ", " << place;
            taken.push_back(start);
        }
    }
}

}  // namespace
}  // namespace fw
