#pragma once

#include <map>

#include "engine/net/room_client.h"
#include "game/multiplayer/room_messages.h"
#include "game/version.h"

namespace fw {

// Someone else on the server, who sends whatever the test likes and keeps all it hears.
struct OtherPlayer : RoomClient, RoomListener {
    explicit OtherPlayer(const Address& server) {
        AddListener(*this);
        Connect(server, kGameVersion);
    }

    template <typename Record>
    void Say(const Record& record) {
        RaiseEvent(Record::code, Serialize(record), rooms::Receivers::kOthers);
    }
    template <typename Record>
    std::vector<Record> Heard() {
        std::vector<Record> records;
        for (const Bytes& payload : heard[Record::code]) records.push_back(Deserialize<Record>(payload).value());
        return records;
    }
    void OnEvent(std::uint8_t code, ByteView payload, int /*sender*/) override {
        heard[code].emplace_back(payload.begin(), payload.end());
    }

    std::map<int, std::vector<Bytes>> heard;
};

}  // namespace fw
