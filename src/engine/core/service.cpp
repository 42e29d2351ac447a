/*
 * Owns the services in the order of their making, runs each phase in that order and destroys them
 * in reverse.
 */
#include "engine/core/service.h"

#include <vector>

#include "engine/core/error.h"

namespace fw::services {
namespace {

struct Entry {
    std::unique_ptr<Service> service;
    Service** slot;
};

std::vector<Entry> entries;

}  // namespace

void Adopt(std::unique_ptr<Service> service, Service*& slot) {
    slot = service.get();
    entries.push_back({std::move(service), &slot});
}

void RunAll(Phase phase) {
    // By index: a service may bring another into being.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].service->Run(phase);
}

void ThrowNotProvided() { throw Error("A service was used that nothing provides"); }

void DestroyAll() {
    while (!entries.empty()) {
        // The entry leaves the list and its slot is emptied before `last` goes out of scope, so
        // during its destructor the service can no longer be found.
        const Entry last = std::move(entries.back());
        entries.pop_back();
        *last.slot = nullptr;
    }
}

}  // namespace fw::services
