/*
 * Turns a set of named texts into JSON and back, refusing a body as a whole when any part breaks a
 * limit, and looks after the player's key. A key is 32 random bytes kept as a line of hexadecimal
 * text; it is made when the file is missing and checked each time it is read.
 */
#include "engine/net/cloud_protocol.h"

#include <fcntl.h>
#include <unistd.h>

#include <openssl/rand.h>
#include <openssl/sha.h>
#include <nlohmann/json.hpp>

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace fw::cloud {
namespace {

using Secret = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string InHex(const Secret& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// The key takes its name only once it is whole on the disk.
void WriteNewKey(const std::filesystem::path& file) {
    Secret secret;
    if (RAND_bytes(secret.data(), secret.size()) != 1) throw Error("The system has no random numbers for a key");
    const std::string line = InHex(secret) + '\n';

    // The draft lies beside the file, as rename replaces in one step only within one file system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());  // mode 0600
    if (descriptor < 0) throw Error("{}: cannot be written", file.string());
    const bool written = write(descriptor, line.data(), line.size()) == std::ssize(line) && fsync(descriptor) == 0;
    close(descriptor);
    if (written && rename(draft.c_str(), file.c_str()) == 0) return;
    unlink(draft.c_str());
    throw Error("{}: cannot be written", file.string());
}

}  // namespace

std::string ToJson(const Values& values) {
    // Text that is not UTF-8 gets replacement characters; by default dump would throw.
    return nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Values> FromJson(std::string_view json) {
    if (json.size() > kLargestBody) return std::nullopt;
    // Malformed JSON gives a discarded value, which is no object, so the next line refuses it.
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object() || object.size() > kMostValues) return std::nullopt;
    Values values;
    for (const auto& [name, value] : object.items()) {
        const std::string* text = value.get_ptr<const std::string*>();
        if (!text || name.size() > kLongestName || text->size() > kLongestValue) return std::nullopt;
        values[name] = *text;
    }
    return values;
}

bool IsPlayerKey(std::string_view key) {
    // Lower case only, as InHex writes it: the hash is over the text, so capitals would give
    // another hash.
    return key.size() == 2 * sizeof(Secret) && key.find_first_not_of("0123456789abcdef") == key.npos;
}

std::string ReadOrMakePlayerKey(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) WriteNewKey(file);
    std::string key(Trim(ReadWholeFile(file)));
    if (!IsPlayerKey(key)) throw Error("{}: this is no player key", file.string());
    return key;
}

std::string HashOfPlayerKey(std::string_view key) {
    Secret digest;
    // Hashes the 64 characters themselves, not the 32 bytes they spell.
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
    return InHex(digest);
}

}  // namespace fw::cloud
