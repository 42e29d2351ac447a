#include "engine/store/store.h"

#include "engine/store/profile_keeper.h"

namespace fw {

Store::Store() = default;

Store::Store(const std::filesystem::path& folder) : keeper_(std::make_unique<ProfileKeeper>(folder, values_)) {}

Store::~Store() {
    // A frame that an error cut short is not a whole one.
    if (std::uncaught_exceptions() == 0) Commit();
}

const StoredValue* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

int Store::GetInt(std::string_view key, int fallback) const {
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const float* value = std::get_if<float>(Find(key));
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void Store::Set(std::string_view key, StoredValue value) {
    if (const StoredValue* old = Find(key); old && *old == value) return;
    uncommitted_.values.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Store::DeleteAll() {
    values_.clear();
    uncommitted_ = {.wipe = true};
}

void Store::Run(Phase phase) {
    if (phase == Phase::kEndFrame) Commit();
}

void Store::Commit() {
    if (uncommitted_.IsEmpty()) return;
    if (keeper_) keeper_->Write(uncommitted_);
    uncommitted_ = {};
}

}  // namespace fw
