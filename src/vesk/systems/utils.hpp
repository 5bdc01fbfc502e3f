// The utility system `utils`: whole-file reads and writes in the sandboxed directories, the Base64 and
// JSON codecs of the saved state, and small helpers on texts and tables.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.hpp"
#include "vesk/vesk.hpp"

namespace vesk {

class Utils : public System {
public:
    Utils() : System("utils") {}

    // Files. The default directories differ per operation on purpose: reads come from the shipped
    // resources, writes and queries go to the documents directory.
    static std::optional<std::string> readInFile(const std::string& name,
                                                 engine::Dir dir = engine::Dir::Resources);
    static bool writeOutFile(const std::string& text, const std::string& name,
                             engine::Dir dir = engine::Dir::Documents);
    static bool deleteFile(const std::string& name, engine::Dir dir = engine::Dir::Documents);
    static bool fileExists(const std::string& name, engine::Dir dir = engine::Dir::Documents);

    // Base64 with the standard alphabet and "=" padding, no line breaks. Decoding is lenient: every
    // character outside the alphabet is dropped, "=" is skipped wherever it stands, and the bits left
    // over at the end are dropped, so a text split into lines or missing its padding decodes the same.
    static std::string b64Encode(std::string_view bytes);
    static std::string b64Decode(std::string_view text);

    // JSON. Decoding never throws: text that is not valid JSON (or nests deeper than kMaxJsonDepth,
    // which the encoder could not write back safely) gives null; nullopt decodes like the empty text.
    static constexpr int kMaxJsonDepth = 256;
    static std::string jsonEncode(const Value& value);
    static Value jsonDecode(const std::optional<std::string>& text);
    static Value decodeFile(const std::string& name, engine::Dir dir = engine::Dir::Resources);

    // "XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX" in upper-case hexadecimal, Y one of 8, 9, A, B.
    static std::string generateUUID();
    static std::optional<std::size_t> countArray(const Value& table);
    // The non-empty runs between separator characters; every character of `separators` separates.
    static std::vector<std::string> splitString(std::string_view text, std::string_view separators = ":");
    // The second non-empty piece between "." characters; nullopt when there is none.
    static std::optional<std::string> getExtensionFromFilename(std::string_view name);
    static bool tableContains(const Value& table, const Value& value);
    // Fisher-Yates from the last position down, drawing from the engine's random generator.
    template <class T>
    static std::vector<T>& shuffleTable(std::vector<T>& list) {
        for (std::size_t i = list.size(); i >= 2; --i) {
            const std::size_t j = randomUpTo(i);
            std::swap(list[i - 1], list[j - 1]);
        }
        return list;
    }
    // Red, green and blue in [0, 1] from "RRGGBB" (any "#" is dropped); nullopt when the six
    // characters are not hexadecimal.
    static std::optional<std::array<double, 3>> hexToRGB(std::string_view colour);
    // Seconds since 1970 from a Windows file time (100 ns ticks since 1601), as text cut to ten
    // characters.
    static std::string windowsToUnixTime(double fileTime);

private:
    static std::size_t randomUpTo(std::size_t n);  // 1..n
};

}  // namespace vesk
