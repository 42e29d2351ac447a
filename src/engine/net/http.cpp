/*
 * Performs one HTTP request on a worker thread and hands the answer back through a shared future.
 * Download starts the task, in which a Transfer sets up a curl handle, runs it and turns the
 * outcome into either an error text or a body. The flag that calls the transfer off is shared by
 * the Download and its task.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include "engine/core/owned.h"
#include "engine/core/service.h"

namespace fw {
namespace {

constexpr long kMostRedirects = 3;

// Keeps the workers of downloads that nobody waits for, until they notice or the game ends.
struct Workers : Service {
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    // The last future of a std::async task waits for it when destroyed; the copy held here lets a
    // Download go without blocking.
    std::vector<std::shared_future<HttpAnswer>> running;
};

bool IsOnThisMachine(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    // A URL that curl cannot parse counts as remote and so gets the stricter rules.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0);
    const Owned<char, curl_free> owner(text);
    const std::string_view host = text ? text : "";
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

class Transfer {
public:
    Transfer(const HttpRequest& request, const std::atomic<bool>& called_off)
        : request_(request), called_off_(called_off) {}

    HttpAnswer Perform() {
        ChooseWhomToTrust();
        AddHeaders();
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.patience * 1000));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &ShouldStop);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);

        const CURLcode result = curl_easy_perform(curl_.get());
        // Receive refuses data only over the limit, and curl reports that as a write error.
        if (result != CURLE_OK)
            return {.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
        // 204 / 100 is 2 and passes; a redirect that was not followed, such as 302, is an error.
        if (status / 100 != 2) return {.error = fmt::format("The server answered {}", status)};
        return {.body = std::move(body_)};
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(curl_.get(), option, value);
    }

    void ChooseWhomToTrust() {
        const bool local = IsOnThisMachine(request_.url);
        Set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        // An empty proxy overrides one set in the environment.
        if (local) Set(CURLOPT_PROXY, "");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // A request that carries a secret goes only where it was sent.
        Set(CURLOPT_FOLLOWLOCATION, static_cast<long>(request_.bearer_token.empty()));
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        if (!request_.trusted_certificates.empty()) Set(CURLOPT_CAINFO, request_.trusted_certificates.c_str());
    }

    void AddHeaders() {
        const auto add = [this](const std::string& line) {
            // The append returns the head of the list, so ownership is let go for the call and
            // taken back after it.
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        };
        if (!request_.bearer_token.empty()) add("Authorization: Bearer " + request_.bearer_token);
        if (!request_.json_body.empty()) {
            add("Content-Type: application/json");
            // Curl keeps only the pointer, so request_ must outlive the transfer.
            Set(CURLOPT_POSTFIELDS, request_.json_body.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    static std::size_t Receive(const char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + count > transfer.request_.largest_answer) return 0;
        transfer.body_.append(data, count);
        return count;
    }

    static int ShouldStop(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Anything but zero makes curl give up.
        return static_cast<Transfer*>(self)->called_off_;
    }

    const HttpRequest& request_;
    const std::atomic<bool>& called_off_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    // Declared after headers_ and so destroyed first, while the list it points to still exists.
    Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
    std::string body_;
};

}  // namespace

Download::Download(HttpRequest request) {
    auto& running = The<Workers>().running;
    std::erase_if(running, [](const auto& answer) { return IsReady(answer); });
    // The task owns a copy of the request and a share of the flag, so it may outlive the Download.
    answer_ = std::async(std::launch::async, [request = std::move(request), called_off = called_off_] {
        return Transfer(request, *called_off).Perform();
    });
    running.push_back(answer_);
}

}  // namespace fw
