#pragma once

#include <memory>

namespace fw {

template <auto kRelease>
struct Releasing {
    void operator()(auto* owned) const { kRelease(owned); }
};

// What a C library made, and takes back through its own function: Owned<CURL, curl_easy_cleanup>.
template <typename T, auto kRelease>
using Owned = std::unique_ptr<T, Releasing<kRelease>>;

}  // namespace fw
