// Little-endian fields with nothing between them. A text is its byte count, seven bits at a time, and then its bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class ByteWriter {
public:
    ByteWriter& Byte(std::uint8_t value);
    ByteWriter& Int(std::int32_t value);
    ByteWriter& Double(double value);
    ByteWriter& Text(std::string_view value);
    ByteWriter& Raw(ByteView bytes);

    const Bytes& Written() const { return bytes_; }

private:
    ByteWriter& LittleEndian(std::uint64_t bits, int byte_count);

    Bytes bytes_;
};

// Reading past the end gives zeros and marks the reader as failed, so that one check serves for a whole record.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    std::uint8_t Byte() { return static_cast<std::uint8_t>(LittleEndian(1)); }
    std::int32_t Int() { return static_cast<std::int32_t>(LittleEndian(4)); }
    double Double();
    std::string Text();
    ByteView Rest() { return Take(rest_.size()); }

    bool Failed() const { return failed_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    ByteView Take(std::size_t count);
    std::uint64_t LittleEndian(int byte_count);

    ByteView rest_;
    bool failed_ = false;
};

}  // namespace fw
