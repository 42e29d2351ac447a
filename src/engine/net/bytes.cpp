/*
 * Turns numbers and texts into a flat run of bytes and back. Every field of the reader goes
 * through Take, the one place where missing bytes are noticed, so a short record is never read
 * past its end.
 */
#include "engine/net/bytes.h"

#include <bit>

namespace fw {
namespace {

constexpr std::uint8_t kMoreFollows = 0x80;
constexpr int kLongestCountBits = 35;

}  // namespace

ByteWriter& ByteWriter::Byte(std::uint8_t value) { return LittleEndian(value, 1); }

ByteWriter& ByteWriter::Int(std::int32_t value) { return LittleEndian(static_cast<std::uint32_t>(value), 4); }

ByteWriter& ByteWriter::Double(double value) { return LittleEndian(std::bit_cast<std::uint64_t>(value), 8); }

ByteWriter& ByteWriter::Text(std::string_view value) {
    std::size_t count = value.size();
    // 300 becomes 0xAC 0x02: its low seven bits, 44, with the top bit set, and then 2.
    for (; count >= kMoreFollows; count >>= 7) Byte(static_cast<std::uint8_t>(count) | kMoreFollows);
    Byte(static_cast<std::uint8_t>(count));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
    return *this;
}

ByteWriter& ByteWriter::Raw(ByteView bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::LittleEndian(std::uint64_t bits, int byte_count) {
    for (int i = 0; i < byte_count; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> 8 * i));
    return *this;
}

double ByteReader::Double() { return std::bit_cast<double>(LittleEndian(8)); }

std::string ByteReader::Text() {
    std::uint64_t count = 0;
    // Allows five bytes of seven bits; a fifth that still promises more is a failure.
    for (int shift = 0; shift < kLongestCountBits; shift += 7) {
        const std::uint8_t byte = Byte();
        count |= static_cast<std::uint64_t>(byte & ~kMoreFollows) << shift;
        if (byte & kMoreFollows) continue;
        const ByteView text = Take(count);
        return {text.begin(), text.end()};
    }
    failed_ = true;
    return {};
}

ByteView ByteReader::Take(std::size_t count) {
    failed_ |= count > rest_.size();
    // A failure sticks and also drops the rest, so AtEnd turns true and loops that read until then
    // stop.
    if (failed_) return rest_ = {};
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::uint64_t ByteReader::LittleEndian(int byte_count) {
    std::uint64_t bits = 0;
    int shift = -8;
    // The shift is 0 for the first byte; after a failed Take there are no bytes and the result is
    // 0.
    for (const std::uint64_t byte : Take(byte_count)) bits |= byte << (shift += 8);
    return bits;
}

}  // namespace fw
