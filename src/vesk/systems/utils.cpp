// The utility system: file helpers over the engine's sandboxed directories, the Base64 and JSON codecs,
// and text and table helpers.
#include "vesk/systems/utils.hpp"

#include <cstdio>

#include "engine/json_text.hpp"
#include "engine/scheduler.hpp"
#include "engine/services.hpp"

namespace vesk {
namespace {

// Moves text files through the engine's directories and converts bytes, JSON, colours and times to
// and from text. Both Base64 directions rest on this one alphabet, since the decoding table is
// built from it. Reading a JSON file runs from decodeFile() through readInFile() to jsonDecode(),
// which measures the nesting before it parses. Unusable input is generally answered with an empty
// optional, a null value or false, so callers have to check the result.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Six-bit value of each alphabet character; -1 for every other byte.
constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    for (int& v : table) {
        v = -1;
    }
    // Stops at 64 to leave out the array's terminating null character, whose entry stays -1.
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}
constexpr std::array<int, 256> kDecode = makeDecodeTable();

// Deepest nesting of arrays and objects in a JSON text (strings skipped), stopping once past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Brackets inside a string do not count, so the text is skipped up to the closing
            // quote. After a backslash one more character is passed over, so that an escaped quote
            // does not end the string early.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                }
            }
        } else if (c == '[' || c == '{') {
            // For "[[1],{}]" the depth goes 1, 2, 1, 2, 1, 0 and the result is 2. Past the limit
            // the scan ends at once and returns limit + 1.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                return deepest;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Fills from the right, keeping leading zeros and dropping digits beyond the width: 0xA5 at width
// 3 gives "0A5".
std::string upperHex(unsigned value, int width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
        value >>= 4;
    }
    return out;
}

unsigned randomBits(int bits) {
    // For 16 bits the upper bound is 65535. The shift is done in int, so bits must stay below 31.
    return static_cast<unsigned>(engine::random().range(0, (1 << bits) - 1));
}

}  // namespace

std::optional<std::string> Utils::readInFile(const std::string& name, engine::Dir dir) {
    return engine::files().read(dir, name);
}

bool Utils::writeOutFile(const std::string& text, const std::string& name, engine::Dir dir) {
    return engine::files().write(dir, name, text);
}

bool Utils::deleteFile(const std::string& name, engine::Dir dir) {
    return engine::files().remove(dir, name);
}

bool Utils::fileExists(const std::string& name, engine::Dir dir) {
    // A directory of that name does not count as an existing file.
    return engine::files().kind(dir, name) == engine::Files::Kind::File;
}

std::string Utils::b64Encode(std::string_view bytes) {
    // Sized once and filled by index: this runs over the whole saved table at every save.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    std::size_t i = 0, o = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts to unsigned char keep bytes above 127 from being sign-extended, which would
        // overwrite the other bytes of the group.
        const unsigned group = static_cast<unsigned char>(bytes[i]) << 16 |
                               static_cast<unsigned char>(bytes[i + 1]) << 8 |
                               static_cast<unsigned char>(bytes[i + 2]);
        out[o++] = kAlphabet[group >> 18 & 63];
        out[o++] = kAlphabet[group >> 12 & 63];
        out[o++] = kAlphabet[group >> 6 & 63];
        out[o++] = kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left over and the missing ones count as zero. "Hi" makes the group
        // 0x486900, whose first three six-bit parts are 18, 6 and 36, giving "SGk=".
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out[o++] = kAlphabet[group >> 18 & 63];
        out[o++] = kAlphabet[group >> 12 & 63];
        if (rest == 2) out[o] = kAlphabet[group >> 6 & 63];  // else it stays '=', as does the last
    }
    return out;
}

std::string Utils::b64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3 + 3);
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int v = kDecode[static_cast<unsigned char>(c)];
        if (v < 0) {
            continue;  // "=", line breaks and any other stray character
        }
        // The mask drops bits already written out; at most 12 are still needed at this point.
        buffer = (buffer << 6 | static_cast<unsigned>(v)) & 0xFFFFFF;
        bits += 6;
        // Each character brings six bits, and a byte leaves as soon as eight are there. For
        // "SGk=", 12 bits after "G" yield "H" and keep 4, then "k" makes 10 and yields "i"; the
        // last 2 bits are padding and are dropped.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(buffer >> bits & 0xFF);
        }
    }
    return out;
}

std::string Utils::jsonEncode(const Value& value) {
    // Replacing invalid UTF-8 keeps a stray byte in a key from making the whole save fail.
    return engine::toJsonText(value);
}

Value Utils::jsonDecode(const std::optional<std::string>& text) {
    if (!text || nestingDepth(*text, kMaxJsonDepth) > kMaxJsonDepth) {
        return nullptr;
    }
    // With exceptions turned off, a syntax error gives a discarded value, turned into null below.
    // A text that is just "null" therefore looks the same to the caller as a failure.
    Value v = Value::parse(*text, nullptr, false);
    if (v.is_discarded()) {
        return nullptr;
    }
    return v;
}

Value Utils::decodeFile(const std::string& name, engine::Dir dir) {
    const auto text = readInFile(name, dir);
    return text ? jsonDecode(text) : Value(nullptr);
}

std::string Utils::generateUUID() {
    // Follows the version 4 layout: the third group starts with a fixed 4, and 0x80 combined with
    // six random bits puts the next byte between 80 and BF. The rest is random, in groups of 8, 4,
    // 4, 4 and 12 digits.
    return upperHex(randomBits(16), 4) + upperHex(randomBits(16), 4) + "-" + upperHex(randomBits(16), 4) +
           "-4" + upperHex(randomBits(12), 3) + "-" + upperHex(0x80 | randomBits(6), 2) +
           upperHex(randomBits(8), 2) + "-" + upperHex(randomBits(16), 4) + upperHex(randomBits(16), 4) +
           upperHex(randomBits(16), 4);
}

std::optional<std::size_t> Utils::countArray(const Value& table) {
    if (table.is_null()) {
        return std::nullopt;
    }
    // An object counts its members, while a string, number or boolean counts as 0; only null gives
    // nullopt.
    return table.is_structured() ? table.size() : 0;
}

std::vector<std::string> Utils::splitString(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // Empty pieces are left out, so "a,,b" split at "," gives "a" and "b". Each character of
        // separators divides on its own; they are not matched as one string.
        if (stop > start) {
            pieces.emplace_back(text.substr(start, stop - start));
        }
        start = stop + 1;
    }
    return pieces;
}

std::optional<std::string> Utils::getExtensionFromFilename(std::string_view name) {
    const auto pieces = splitString(name, ".");
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    return pieces[1];
}

bool Utils::tableContains(const Value& table, const Value& value) {
    if (!table.is_structured()) {
        return false;
    }
    // For an object this compares the values, not the keys, and does not look inside nested
    // tables.
    for (const auto& member : table) {
        if (member == value) {
            return true;
        }
    }
    return false;
}

std::optional<std::array<double, 3>> Utils::hexToRGB(std::string_view colour) {
    std::string digits;
    for (const char c : colour) {
        if (c != '#') {
            digits += c;
        }
    }
    // Digits after the sixth are ignored, while fewer than six give nullopt. "#FF8000" becomes 1,
    // 128/255 (about 0.502) and 0.
    if (digits.size() < 6) {
        return std::nullopt;
    }
    std::array<double, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        const int hi = hexDigit(digits[2 * i]);
        const int lo = hexDigit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        rgb[i] = (hi * 16 + lo) / 255.0;
    }
    return rgb;
}

std::string Utils::windowsToUnixTime(double fileTime) {
    char text[64];
    // The input counts steps of 100 nanoseconds, so 132223104000000000 becomes 13222310400 seconds
    // and, after the shift to the Unix epoch, "1577836800". Cutting at ten characters drops the
    // fraction from a ten-digit result.
    std::snprintf(text, sizeof text, "%.14g", fileTime / 10000000 - 11644473600.0);
    return std::string(text).substr(0, 10);
}

std::size_t Utils::randomUpTo(std::size_t n) {
    // The engine takes an int, so n has to fit in one.
    return static_cast<std::size_t>(engine::random().upTo(static_cast<int>(n)));
}

}  // namespace vesk
