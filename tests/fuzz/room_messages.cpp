// Whatever reads as a record writes back as a payload that reads the same.
#include "game/multiplayer/room_messages.h"

template <typename Record>
static void RoundTrip(fw::ByteView payload) {
    const std::optional<Record> record = fw::Deserialize<Record>(payload);
    if (!record) return;
    const fw::Bytes written = fw::Serialize(*record);
    // The written bytes are compared with each other and not with the payload. If they could not
    // be read back, value() would throw and end the run too.
    if (fw::Serialize(fw::Deserialize<Record>(written).value()) != written) std::abort();
}

template <typename... Records>
static void RoundTripAs(fw::ByteView payload) {
    (RoundTrip<Records>(payload), ...);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fw;
    // The same input is tried as each record type in turn, so one payload exercises all these
    // readers.
    RoundTripAs<SpawnPointMessage, SpawnGPGS, VehicleHandlerGPGS, VehicleStatsGPGS, TrailerHandlerGPGS,
                VehicleTuningGPGS, NextJobGPGS, ChangeTrailerGPGS, ChatGPGS>({data, size});
    return 0;
}
