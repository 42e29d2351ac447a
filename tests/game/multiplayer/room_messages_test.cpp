/*
 * Pins the wire format of the room messages in both directions: exact bytes and sizes going out,
 * and what is refused coming in.
 */
#include "game/multiplayer/room_messages.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

std::string Hex(const Bytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

TEST(RoomMessages, PayloadsAreByteForByteWhatOtherGamesExpect) {
    // The message code comes first as a little-endian 32-bit integer, so 0x39 is 57, and the
    // trailer number follows in the same form.
    EXPECT_EQ(Hex(Serialize(ChangeTrailerGPGS{.trailer = 3})), "39 00 00 00 03 00 00 00");
    EXPECT_EQ(Hex(Serialize(SpawnGPGS{.veh_id = 12, .cargo_id = 3, .username = "Player"})),
              "33 00 00 00 0C 00 00 00 03 00 00 00 06 50 6C 61 79 65 72");
    // NoChange is -50, which is CE FF FF FF on the wire.
    constexpr int kSame = VehicleStatsGPGS::NoChange;
    EXPECT_EQ(Hex(Serialize(VehicleStatsGPGS{
                  .horn = 1, .blinkers = kSame, .headlights = kSame, .stoplights = kSame, .rearlights = kSame})),
              "35 00 00 00 01 00 00 00 CE FF FF FF CE FF FF FF CE FF FF FF CE FF FF FF 00 00 00 00");
    // The length is written seven bits at a time, low bits first: 200 becomes C8 01.
    EXPECT_TRUE(Hex(Serialize(ChatGPGS{.msg_text = std::string(200, 'a')})).starts_with("64 00 00 00 C8 01 61"));
    // These are the bytes of a double that holds 0.1 rounded to a float.
    EXPECT_TRUE(
        Hex(Serialize(TrailerHandlerGPGS{.positionX = 0.1})).starts_with("36 00 00 00 00 00 00 A0 99 99 B9 3F"));
    EXPECT_EQ(Serialize(TrailerHandlerGPGS{}).size(), 56u);
    EXPECT_EQ(Serialize(SpawnPointMessage{}).size(), 20u);
    EXPECT_EQ(Serialize(VehicleTuningGPGS{.nameplate = "-1", .companyname = "-1"}).size(), 70u);
}

TEST(RoomMessages, WhatIsShortOrOutOfRangeIsDropped) {
    Bytes pose = Serialize(VehicleHandlerGPGS{.velocityZ = 25, .speed = 90});
    ASSERT_EQ(pose.size(), 80u);
    EXPECT_FALSE(Deserialize<VehicleHandlerGPGS>(ByteView(pose).first(79)));
    // One byte too few is refused, but a surplus byte at the end is ignored.
    pose.push_back(7);
    EXPECT_EQ(Deserialize<VehicleHandlerGPGS>(pose).value().velocityZ, 25);

    EXPECT_FALSE(Deserialize<VehicleHandlerGPGS>(Serialize(VehicleHandlerGPGS{.rotationY = NAN})));
    EXPECT_FALSE(Deserialize<NextJobGPGS>(Serialize(NextJobGPGS{.dest_city = 21})));
    EXPECT_FALSE(Deserialize<SpawnGPGS>(Serialize(SpawnGPGS{.veh_id = 40})));
    // The five length bytes claim 4294967295 characters, and one follows.
    EXPECT_FALSE(Deserialize<ChatGPGS>(Bytes{100, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x0f, 'a'}));
    // The code a record holds is read like any other field.
    EXPECT_EQ(Deserialize<ChangeTrailerGPGS>(Bytes{99, 0, 0, 0, 3, 0, 0, 0}).value().msg_id, 99);
}

}  // namespace
}  // namespace fw
