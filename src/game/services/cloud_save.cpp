/*
 * Sends the profile to the cloud server or fetches it, through one routine, Exchange, that serves
 * both directions. Saving hands it the profile as JSON; loading hands it an empty text, and the
 * answer then goes to OnDataReceived, which parses it, writes it to the profile and completes the
 * saved game. Failures along the way are logged and shown in the status label.
 */
#include "game/services/cloud_save.h"

#include "engine/core/device.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/gameplay/career/fatigue.h"
#include "game/profile/city.h"
#include "game/profile/level.h"
#include "game/services/cloud_user_data.h"
#include "game/services/local_servers.h"
#include "game/services/plugins_wrapper.h"
#include "game/services/service_settings.h"
#include "game/world/road_graph.h"

namespace fw {
namespace {

void ShowStatus(const char* text_key) {
    if (const Object* label = FindObject("cloud_status")) label->Require<ui::Label>().SetKey(text_key);
}

void ClearStatus() {
    if (const Object* label = FindObject("cloud_status")) label->Require<ui::Label>().SetText("");
}

// The key lies beside the profile and not in it, so that it outlives a reset.
HttpRequest RequestAsPlayer(std::string upload) {
    const std::filesystem::path& folder = The<Device>().user_folder;
    if (folder.empty()) throw Error("This game keeps no files");
    return {.url = CloudServerUrl() + cloud::kPath,
            .json_body = std::move(upload),
            .bearer_token = cloud::ReadOrMakePlayerKey(folder / "player.key"),
            .trusted_certificates = The<ServiceSettings>().Get("network.trusted_certificates"),
            .largest_answer = cloud::kLargestBody};
}

void ReportFailure(bool saving, std::string_view reason) {
    LogWarning("{} {}", saving ? "Got error updating user data:" : "Got error retrieving user data:", reason);
    ShowStatus("CloudFailed");
}

// What a saved game needs beyond the copy, so that it goes on from where the copy was made.
void CompleteSavedGame() {
    // The position read here is the one just loaded, so this has to follow the write to the
    // profile. Regions are numbered from 1 and the table from 0, hence the subtraction. With no
    // lane found, the map name stays as it was.
    const RoadGraph& roads = The<Roads>().Graph();
    const int lane = roads.NearestLane(Level::GetVehiclePos()).lane;
    if (lane != kNoId) Level::SetMapName(RegionTable::kRegions[roads.lanes[lane].region - 1]);
    // Has to be asked before SavedOnce is set below; otherwise a profile without an earlier save
    // would not start rested.
    if (!Level::GetSavedOnce()) Level::SetFatigue(Fatigue::kRested);
    Level::SetUpdateSync(true);
    Level::SetSavedOnce(true);
}

}  // namespace

void CloudSave::SaveToCloud() {
    const CloudUserData data = CloudUserDataOfProfile();
    for (const auto& [key, text] : data) LogInfo("SAVE CLOUD - {}: {}", key, text);
    StartRoutine(Exchange(cloud::ToJson(data)));
}

void CloudSave::LoadFromCloud() {
    StartRoutine(Exchange(""));
    LogInfo("finished");
}

Routine CloudSave::Exchange(std::string upload) {
    // Decided before the text is moved into the request, after which it can no longer tell the two
    // directions apart.
    const bool saving = !upload.empty();
    // The optional lets the download be constructed inside the try block, where an error in
    // preparing the request is caught, and still live on through the waiting below.
    std::optional<Download> download;
    try {
        download.emplace(RequestAsPlayer(std::move(upload)));
    } catch (const Error& error) {
        ReportFailure(saving, error.what());
        co_return;
    }
    ++requests_;
    ClearStatus();
    while (!download->IsDone()) co_await NextFrame();
    // OnDisable sets the count to 0, so a request that finishes after that would otherwise take it
    // to -1.
    requests_ = std::max(requests_ - 1, 0);

    const HttpAnswer& answer = download->Answer();
    if (!answer.error.empty()) {
        ReportFailure(saving, answer.error);
    } else if (saving) {
        LogInfo("Successfully updated user data");
    } else {
        OnDataReceived(answer.body);
    }
}

void CloudSave::OnDataReceived(const std::string& json) {
    const std::optional<CloudUserData> data = cloud::FromJson(json);
    if (!data) return ReportFailure(false, "the answer makes no sense");
    LogInfo("Got user data:");
    // An empty set of values is a valid answer, not a failure: the profile is left alone and no
    // status is shown.
    if (data->empty()) {
        return LogInfo("No user data available");
    }
    for (const auto& [key, text] : *data) LogInfo("    {} == {}", key, text);
    if (!WriteToProfile(*data)) return ReportFailure(false, "a value is damaged");
    CompleteSavedGame();
}

void CloudSave::LoginRegister() { PluginsWrapper::LoginFB(true); }

}  // namespace fw
