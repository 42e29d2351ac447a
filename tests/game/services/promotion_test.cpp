/*
 * Checks that a promotion reaches the menu over TLS, and that its file can't do harm to the
 * profile. PromotionTest serves the text file and the picture from a thread while the app fetches
 * them. The parser is then tested alone, and the last test lets a CloudServer speak TLS with the
 * same kind of certificate.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/folders.h"
#include "engine/render/image_file.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/localization.h"
#include "game/profile/profile_keys.h"
#include "game/services/future_ad.h"
#include "game/services/promotion_file.h"
#include "game/services/service_settings.h"
#include "server/cloud_server.h"
#include "support/wall_clock.h"

namespace fw {
namespace {

struct TestCertificate {
    TestCertificate() {
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
            key, file);
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    TemporaryFolder folder;
    const std::string file = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
};

struct PromotionTest : testing::Test {
    // The handlers are in place before the thread begins to serve, and the app is already built,
    // as The<ServiceSettings>() is used here.
    PromotionTest() {
        server.Get("/adandroid2.txt", [this](const auto&, auto& response) {
            response.set_content("summer,https://example.com/store," + url + "/image.png\r\n", "text/plain");
        });
        server.Get("/image.png", [this](const auto&, auto& response) { response.set_content(image, "image/png"); });
        serving = std::thread([this] { server.listen_after_bind(); });
        The<ServiceSettings>().Set("promotion.server", url);
    }
    // A thread that is still joinable when destroyed ends the program. Joining here also means
    // that no handler runs while the members it reads are destroyed.
    ~PromotionTest() override {
        server.stop();
        serving.join();
    }

    // Whether the menu shows it.
    bool VisitMenu() {
        The<Scenes>().Load("MainMenu");
        // Marks where this visit starts in the log. The search below goes backwards and stops at
        // the mark, so a refusal from an earlier visit doesn't count.
        LogInfo("The visit begins");
        const auto shown = [] { return The<Store>().GetInt("summer") == 1; };
        const auto given_up = [] {
            const std::vector<std::string> lines = RecentLogLines();
            const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
                return line.starts_with("No promotion") || line == "The visit begins";
            });
            return last->starts_with("No promotion");
        };
        // Waits for either outcome, so a refused promotion ends the wait without a timeout.
        EXPECT_TRUE(RunUntil(app.engine, [&] { return shown() || given_up(); }));
        return shown();
    }

    TestCertificate certificate;
    httplib::SSLServer server{certificate.file.c_str(), certificate.key.c_str()};
    // Binding here picks a free port before the thread exists, so the address is known when the
    // handlers and settings need it.
    const std::string url = fmt::format("https://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    std::string image = EncodePng(Image(8, 4));
    std::thread serving;
    App app;
};

TEST_F(PromotionTest, IsShownOnlyFromATrustedServerAndWithAWholeImage) {
    EXPECT_FALSE(VisitMenu());
    The<ServiceSettings>().Set("network.trusted_certificates", certificate.file);
    // Leaves the first 40 bytes to be served and keeps the full picture for the last visit.
    const std::string whole = std::exchange(image, image.substr(0, 40));
    EXPECT_FALSE(VisitMenu());
    image = whole;
    EXPECT_TRUE(VisitMenu());
}

// The campaign name is itself the store key of the counter, so a name that the profile uses would
// overwrite a setting. Numbered keys such as vehiclepurchased12 are refused too, and so is an
// empty name.
TEST(PromotionFile, CannotCountUnderAKeyOfTheProfile) {
    EXPECT_EQ(PromotionFile::Parse("spring2,link,image,extra").value().image_address, "image");
    for (const char* text : {"money,a,b", "vehiclepurchased12,a,b", "vehicle_pos_x,a,b", "Language,a", ",a,b"})
        EXPECT_FALSE(PromotionFile::Parse(text)) << text;
}

TEST(PromotionFile, KeepsTheFieldsOfAShortFileButIsNotWhole) {
    const PromotionFile two = PromotionFile::Parse("spring,link").value();
    EXPECT_EQ(two.campaign, "spring");
    EXPECT_EQ(two.store_link, "link");
    EXPECT_EQ(two.image_address, "");
    EXPECT_FALSE(two.whole);
    EXPECT_TRUE(PromotionFile::Parse("spring,link,image\n").value().whole);
}

TEST(PromotionFile, CannotCountUnderTheKeyOfTheLanguage) {
    const Engine engine;
    SetLanguage("German");
    // Finds the key by its value, so the test holds whatever the key is called.
    const auto holds_it = [](std::string_view key) { return The<Store>().GetString(key) == "German"; };
    EXPECT_TRUE(std::ranges::any_of(ProfileKeys(), holds_it));
}

TEST(CloudServer, SpeaksTlsWhenItHasACertificate) {
    const Engine engine;
    const TestCertificate certificate;
    const CloudServer server({{}, certificate.folder.Path() / "cloud.db", certificate.file, certificate.key});
    HttpRequest request{.url = fmt::format("https://127.0.0.1:{}{}", server.Port(), cloud::kPath),
                        .bearer_token = std::string(64, 'b')};
    // The same request is sent twice and differs only in the trusted certificate, so that alone
    // explains the failure.
    EXPECT_NE(Download(request).Answer().error, "");
    request.trusted_certificates = certificate.file;
    EXPECT_EQ(Download(request).Answer().body, "{}");
}

}  // namespace
}  // namespace fw
