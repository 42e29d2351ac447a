/*
 * Fetches a small promotion file and then the image it names, in two routines, the first starting
 * the second. OnCreate begins the chain if a server is set. Each step that fails logs its reason
 * and ends the chain, leaving the fields after it empty.
 */
#include "game/services/future_ad.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "game/services/promotion_file.h"
#include "game/services/service_settings.h"

namespace fw {
namespace {

// 4 KiB for the file and 4 MiB for the image.
constexpr std::size_t kLargestFile = 4 << 10;
constexpr std::size_t kLargestImage = 4 << 20;

// Whoever wrote the file must not be able to aim the game at a plain port of the player's own machine.
bool IsSecure(std::string_view address) { return address.starts_with("https://"); }

HttpRequest RequestFor(std::string_view address, std::size_t largest_answer) {
    return {.url = std::string(address),
            .trusted_certificates = The<ServiceSettings>().Get("network.trusted_certificates"),
            .largest_answer = largest_answer};
}

}  // namespace

void FutureAd::OnCreate() {
    const std::string& server = The<ServiceSettings>().Get("promotion.server");
    if (!server.empty()) StartRoutine(WaitForLink(server + "/adandroid2.txt"));
}

// Takes the address by value because the routine outlives the call: a reference to the temporary
// made in OnCreate would dangle after the first wait.
Routine FutureAd::WaitForLink(std::string address) {
    const Download download(RequestFor(address, kLargestFile));
    while (!download.IsDone()) co_await NextFrame();
    const HttpAnswer& answer = download.Answer();
    if (answer.body.empty()) co_return LogInfo("No promotion: {}", answer.error);

    const std::optional<PromotionFile> file = PromotionFile::Parse(answer.body);
    if (!file) co_return LogError("No promotion: its file is not sound");
    // The fields are stored before the check for wholeness, so a file with too few still leaves
    // behind what it had.
    variabila = file->campaign;
    link_app = file->store_link;
    link_image = file->image_address;
    if (!file->whole) co_return LogError("No promotion: its file has fewer than three fields");
    StartRoutine(WaitForTexture());
}

Routine FutureAd::WaitForTexture() {
    // The check and the request use the same trimmed text, so surrounding blanks cannot make them
    // disagree.
    if (!IsSecure(Trim(link_image))) co_return LogInfo("No promotion: its image is not at an https address");
    const Download download(RequestFor(Trim(link_image), kLargestImage));
    while (!download.IsDone()) co_await NextFrame();
    std::optional<Image> image = DecodeImage(download.Answer().body);
    if (!image) co_return LogInfo("No promotion: its image did not arrive whole");
    textura = std::make_shared<Texture>(std::move(*image), TextureWrap::kClamp);
}

}  // namespace fw
