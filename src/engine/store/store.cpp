/*
 * Serves typed reads from an in-memory map and collects writes into batches for the disk. A write
 * lands both in values_, where the next read sees it, and in uncommitted_, which Commit hands to
 * the keeper at the end of the frame, before a wait, or on destruction. Typed reads look the key
 * up and pass the value to a converter that may refuse it. Without a keeper the same path runs,
 * but the batch is simply dropped.
 */
#include "engine/store/store.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/store/profile_keeper.h"

namespace fw {
namespace {

// The whole text, and nothing else, as a number.
std::optional<double> Number(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no blanks, so "12 " stops early and is refused, as
    // is an empty text. It does accept "inf" and "nan", hence the finite test.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> Whole(double number) {
    // The range is tested before the cast, because casting a double that an int cannot hold is
    // undefined. 3.0 gives 3 and 3.5 gives nothing; NaN fails the first test, as it is unequal
    // even to itself.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<int> AsInt(const StoredValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value))
        return std::nullopt;  // it would wrap round
    if (const float* real = std::get_if<float>(&value)) return std::isfinite(*real) ? Whole(*real) : std::nullopt;
    const std::optional<double> number = Number(std::get<std::string>(value));
    return number ? Whole(*number) : std::nullopt;
}

std::optional<float> AsFloat(const StoredValue& value) {
    if (std::holds_alternative<double>(value)) return std::nullopt;  // beyond a float's reach
    if (const float* real = std::get_if<float>(&value))
        return std::isfinite(*real) ? std::optional(*real) : std::nullopt;
    if (const int* whole = std::get_if<int>(&value)) {
        const auto real = static_cast<float>(*whole);
        // Compared as doubles, which hold every int exactly; against a float the int would be
        // rounded too and would match. 16777217 becomes 16777216 as a float, so it is refused.
        return static_cast<double>(real) == *whole ? std::optional(real) : std::nullopt;
    }
    if (const auto* wide = std::get_if<std::int64_t>(&value)) {
        const auto real = static_cast<float>(*wide);
        return static_cast<long double>(real) == *wide ? std::optional(real) : std::nullopt;
    }
    const std::optional<double> number = Number(std::get<std::string>(value));
    if (!number) return std::nullopt;
    // Unlike the integers above, a text may be rounded: "0.1" is accepted as the nearest float.
    const auto real = static_cast<float>(*number);
    return std::isfinite(real) ? std::optional(real) : std::nullopt;
}

std::string AsString(const StoredValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

std::string Shown(const StoredValue& value) {
    return std::holds_alternative<std::string>(value) ? fmt::format("\"{}\"", AsString(value)) : AsString(value);
}

}  // namespace

// Defined here, not in the header, because destroying the unique_ptr needs the full ProfileKeeper,
// which the header only declares.
Store::Store() = default;

// values_ is declared before keeper_, so it is already built when the keeper receives it and is
// destroyed after the keeper.
Store::Store(const std::filesystem::path& folder) : keeper_(std::make_unique<ProfileKeeper>(folder, values_)) {}

Store::~Store() {
    // A frame that an error cut short is not a whole one.
    if (std::uncaught_exceptions() == 0) Commit();
}

const StoredValue* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

template <typename T>
T Store::Read(std::string_view key, std::optional<T> (*convert)(const StoredValue&), const T& fallback,
              std::string_view type) const {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    if (const std::optional<T> converted = convert(*value)) return *converted;
    // insert reports true only the first time, so a key read every frame is logged once. DeleteAll
    // does not clear this set.
    if (mistyped_.insert(std::string(key)).second)
        LogWarning("The stored {} is {}, which is no {}; it reads as {}", key, Shown(*value), type, fallback);
    return fallback;
}

int Store::GetInt(std::string_view key, int fallback) const { return Read(key, &AsInt, fallback, "whole number"); }

float Store::GetFloat(std::string_view key, float fallback) const { return Read(key, &AsFloat, fallback, "number"); }

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const StoredValue* value = Find(key);
    // Every stored type has a text form, so only an absent key gives the fallback.
    return value ? AsString(*value) : std::string(fallback);
}

void Store::Set(std::string_view key, StoredValue value) {
    // Equality includes the type: 3 over 3 writes nothing, but 3.0f over 3 is a change.
    if (const StoredValue* old = Find(key); old && *old == value) return;
    // The batch takes its copy first, since the next line moves the value away.
    uncommitted_.values.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Store::DeleteAll() {
    values_.clear();
    // Replaces the whole batch, since the wipe outdates the writes before it. Setting a, deleting
    // all and setting b leaves a wipe followed by b alone.
    uncommitted_ = {.wipe = true};
}

void Store::Run(Phase phase) {
    if (phase == Phase::kEndFrame) Commit();
}

void Store::Commit() {
    // A requested good copy goes through even when no value changed.
    if (uncommitted_.IsEmpty() && !keep_good_copy_) return;
    if (keeper_) keeper_->Write(uncommitted_, keep_good_copy_);
    uncommitted_ = {};
    keep_good_copy_ = false;
}

SaveTrouble Store::Trouble() const {
    if (!keeper_) return SaveTrouble::kNone;
    // Tested first, so an unreadable profile is reported as such even if the keeper is also
    // failing.
    if (keeper_->Found() == ProfileFound::kUnreadable) return SaveTrouble::kNotStored;
    return keeper_->IsFailing() ? SaveTrouble::kNotSaved : SaveTrouble::kNone;
}

ProfileFound Store::Found() const { return keeper_ ? keeper_->Found() : ProfileFound::kAsKept; }

bool Store::WaitUntilWritten(std::chrono::milliseconds longest) {
    // Includes the writes of the unfinished frame in the wait. Writes made later in that frame go
    // into another batch.
    Commit();
    return !keeper_ || keeper_->WaitUntilWritten(longest);
}

void Store::TryAgain() {
    if (keeper_) keeper_->TryAgain();
}

}  // namespace fw
