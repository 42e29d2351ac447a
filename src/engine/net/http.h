#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "engine/core/parallel.h"

namespace fw {

struct HttpRequest {
    std::string url;        // https, or plain http to this machine
    std::string json_body;  // makes it a POST
    std::string bearer_token;
    std::string trusted_certificates;      // a PEM file, in place of the system's
    std::size_t largest_answer = 1 << 20;  // bytes
    double patience = 15;                  // seconds
};

struct HttpAnswer {
    std::string error;  // empty when the server answered with success
    std::string body;
};

// A request under way on a worker. Letting go of it calls it off, without waiting.
class Download {
public:
    explicit Download(HttpRequest request);
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    ~Download() { *called_off_ = true; }

    bool IsDone() const { return IsReady(answer_); }
    // Waits until it is done.
    const HttpAnswer& Answer() const { return answer_.get(); }

private:
    std::shared_ptr<std::atomic<bool>> called_off_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_future<HttpAnswer> answer_;
};

}  // namespace fw
