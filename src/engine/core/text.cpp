/*
 * Converts between UTF-8 and code points and offers small text helpers on top. Functions that must
 * respect whole characters decode, work on the code points and encode again; the others go byte by
 * byte. Trim and Split return views, so the text they were given must outlive the result.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace fw {
namespace {

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // Indexed by the length in bytes. A smaller code in that many bytes is an overlong form and is
    // refused.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    // Only the lead byte has been taken so far, so after a failure decoding resumes at the very
    // next byte.
    if (lead < 0xc0 || lead > 0xf4 || text.size() < length - 1) return kReplacementMark;
    // The mask keeps the lead's payload. For "é", bytes c3 a9, it is 1f: 3, shifted by six and
    // joined with 29, gives e9.
    char32_t code = lead & (0x7f >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kReplacementMark;
        code = code << 6 | (byte & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < kSmallestOfLength[length] || code > 0x10ffff || surrogate) return kReplacementMark;
    text.remove_prefix(length - 1);
    return code;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping short of the end refuses "12px", and a number too large for the type fails through
    // `ec`. A leading blank or plus sign is refused too.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string encoded;
    for (const char32_t code : text) {
        // The number of bytes after the lead, each of which carries six bits. For e9 it is 1,
        // giving c3 and then a9.
        int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        encoded += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
        while (trailing-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3f));
    }
    return encoded;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string WithoutControlCharacters(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Tabs and line breaks go as well, and so does the second control range from 7f to 9f.
    std::erase_if(characters, [](char32_t c) { return c < ' ' || (c >= 0x7f && c < 0xa0); });
    return EncodeUtf8(characters);
}

std::string ToUpper(std::string_view text) {
    std::u32string upper;
    for (const char32_t c : DecodeUtf8(text)) {
        // One letter becomes two, so the result can be longer than the text.
        if (c == U'ß') {
            upper += U"SS";
        } else if (c == U'œ') {
            upper += U'Œ';
        } else {
            // Capitals lie 32 below their small letters in both ranges. The division sign sits
            // among the letters and would otherwise become a multiplication sign.
            const bool lower = (c >= 'a' && c <= 'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
            upper += lower ? c - ('a' - 'A') : c;
        }
    }
    return EncodeUtf8(upper);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    // Empty fields are kept: "a,,b" gives three. An empty text gives one empty field, so the
    // result always has a last element.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.push_back(text.substr(0, end));
    fields.push_back(text);
    return fields;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // The parser also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace fw
