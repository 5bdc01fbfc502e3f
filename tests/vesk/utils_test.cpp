// The utility system: the Base64 and JSON codecs, the file helpers and the text and table helpers.
#include "vesk/systems/utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "vesk/vesk_fixture.hpp"

namespace vesk::testing {
namespace {

// Calls the static helpers of Utils directly with tables of inputs and expected results, weighted
// towards empty, cut short and malformed input. The codec, text and table tests need no engine;
// only the final test runs on the framework fixture, because it touches the asset and documents
// folders. Failure is mostly expressed as an empty optional or a null value, and several checks
// keep that apart from a valid but empty result.
TEST(Base64, EncodesTheStandardVectors) {
    // One leftover byte is padded with "==", two with "=" and full groups of three with nothing.
    // The last row produces both "/" and "+", the two symbols outside letters and digits.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe>", "//4+"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Utils::b64Encode(plain), encoded);
        EXPECT_EQ(Utils::b64Decode(encoded), plain);
    }
}

TEST(Base64, EveryByteRoundTrips) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    // Dropping 0 to 4 of the 256 bytes gives lengths from 256 down to 252, which covers every
    // remainder modulo 3 and so every form of padding.
    for (std::size_t len = 0; len <= 4; ++len) {
        const std::string part = bytes.substr(0, bytes.size() - len);
        EXPECT_EQ(Utils::b64Decode(Utils::b64Encode(part)), part);
    }
}

TEST(Base64, DecodingIsLenient) {
    // Characters outside the alphabet are skipped and leftover bits discarded: "Zg" carries 12
    // bits, of which 8 make the "f" and 4 are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9v\nYmE=", "fooba"},    // line breaks
        {"Zm9v\r\nYmE", "fooba"},   // and no padding
        {" Zm 9v-Ym_Fy ", "foobar"},  // blanks, "-" and "_" are dropped too
        {"Zg", "f"},
        {"Z=g=", "f"},             // "=" is skipped wherever it stands
        {"Z", ""},                 // six bits make no byte
        {"====", ""},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(Utils::b64Decode(text), plain) << text;
    }
}

TEST(Json, DecodingNeverThrows) {
    EXPECT_TRUE(Utils::jsonDecode(std::nullopt).is_null());
    EXPECT_TRUE(Utils::jsonDecode(std::string()).is_null());
    EXPECT_TRUE(Utils::jsonDecode(std::string("{\"a\":")).is_null());
    // The brackets are balanced, so depth alone makes this fail; the text below, exactly at the
    // limit, is accepted.
    EXPECT_TRUE(Utils::jsonDecode(std::string(Utils::kMaxJsonDepth + 1, '[') +
                                  std::string(Utils::kMaxJsonDepth + 1, ']'))
                    .is_null());
    const std::string deepest = std::string(Utils::kMaxJsonDepth, '[') + std::string(Utils::kMaxJsonDepth, ']');
    EXPECT_TRUE(Utils::jsonDecode(deepest).is_array());
    // Brackets inside texts are not nesting.
    EXPECT_EQ(Utils::jsonDecode("{\"k\":\"" + std::string(1000, '[') + "\\\"\"}")["k"].get<std::string>().size(), 1001u);
    // The number 50 and the text "50" must stay different types through the round trip.
    EXPECT_EQ(Utils::jsonDecode(Utils::jsonEncode({{"n", 50}, {"t", "50"}})), Value({{"n", 50}, {"t", "50"}}));
}

TEST(TextHelpers, SplitString) {
    // The separators form a set of single characters, so "_-" splits at either one. Empty pieces
    // are dropped, and an empty text gives no pieces.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"a:b:c", ":", {"a", "b", "c"}},
        {"::a::b:", ":", {"a", "b"}},
        {"", ":", {}},
        {"a_b-c", "_-", {"a", "b", "c"}},
        {"1_1", "_", {"1", "1"}},
    };
    for (const auto& [text, seps, pieces] : cases) {
        EXPECT_EQ(Utils::splitString(text, seps), pieces) << text;
    }
    // Without a second argument the text is split at ":".
    EXPECT_EQ(Utils::splitString("x:y"), (std::vector<std::string>{"x", "y"}));
}

TEST(TextHelpers, ExtensionIsTheSecondPiece) {
    // The name is split at dots with empty pieces dropped: ".hidden.txt" becomes "hidden" and
    // "txt", while "a.b.c" gives "b" and not the last part. A single piece has no extension.
    EXPECT_EQ(Utils::getExtensionFromFilename("scene1.png"), "png");
    EXPECT_EQ(Utils::getExtensionFromFilename(".hidden.txt"), "txt");
    EXPECT_EQ(Utils::getExtensionFromFilename("a.b.c"), "b");
    EXPECT_EQ(Utils::getExtensionFromFilename("plain"), std::nullopt);
}

TEST(TextHelpers, HexToRGB) {
    // Letter case and the leading "#" are optional; too few digits or a non-hexadecimal one give
    // no value.
    const auto rgb = Utils::hexToRGB("#FF8000");
    ASSERT_TRUE(rgb);
    EXPECT_DOUBLE_EQ((*rgb)[0], 1.0);
    EXPECT_DOUBLE_EQ((*rgb)[1], 128 / 255.0);
    EXPECT_DOUBLE_EQ((*rgb)[2], 0.0);
    EXPECT_EQ(Utils::hexToRGB("00ff00"), (std::array<double, 3>{0, 1, 0}));
    EXPECT_EQ(Utils::hexToRGB("#12"), std::nullopt);
    EXPECT_EQ(Utils::hexToRGB("zz0000"), std::nullopt);
}

TEST(TextHelpers, WindowsToUnixTime) {
    // Windows file time counts ticks of 100 ns from 1601, and this number is the start of 1970. At
    // 10,000,000 ticks a second, the next line adds 1700000000.5 seconds, and the half is dropped.
    EXPECT_EQ(Utils::windowsToUnixTime(116444736000000000.0), "0");
    EXPECT_EQ(Utils::windowsToUnixTime(116444736000000000.0 + 17000000005000000.0), "1700000000");
    EXPECT_EQ(Utils::windowsToUnixTime(116444736000000000.0 + 12345.0 * 10000000), "12345");
}

TEST(TableHelpers, CountContainsShuffle) {
    // Null has no count at all, as opposed to a count of zero.
    EXPECT_EQ(Utils::countArray(nullptr), std::nullopt);
    EXPECT_EQ(Utils::countArray(Value({{"a", 1}, {"b", 2}})), 2u);
    EXPECT_EQ(Utils::countArray(Value({1, 2, 3})), 3u);
    EXPECT_TRUE(Utils::tableContains(Value({"a", "b"}), "b"));
    // In an object the values are searched, not the keys.
    EXPECT_TRUE(Utils::tableContains(Value({{"k", 5}}), 5));
    EXPECT_FALSE(Utils::tableContains(Value({"a"}), "5"));

    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) {
        list[i] = i;
    }
    auto shuffled = list;
    Utils::shuffleTable(shuffled);
    // A uniform shuffle could return the same order, but with 20 elements the chance is 1 in 20!,
    // far too small to matter here.
    EXPECT_NE(shuffled, list);
    // Sorting both back to the same list shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

TEST(Uuid, HasTheVersion4Layout) {
    // The third group starts with the version digit 4 and the fourth with the variant, one of 8,
    // 9, A or B; letters are upper case.
    const std::regex layout("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = Utils::generateUUID();
        EXPECT_TRUE(std::regex_match(id, layout)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so a size of 200 means that no id was repeated.
    EXPECT_EQ(seen.size(), 200u);
}

using UtilsFiles = FrameworkTest;

TEST_F(UtilsFiles, ReadsWritesAndQueriesFiles) {
    // An absent file gives no value and an empty one an empty text, but decoding turns both into
    // null.
    EXPECT_EQ(Utils::readInFile("missing.json"), std::nullopt);
    EXPECT_TRUE(Utils::decodeFile("missing.json").is_null());
    writeFile(assets / "empty.json", "");
    EXPECT_EQ(Utils::readInFile("empty.json"), "");
    EXPECT_TRUE(Utils::decodeFile("empty.json").is_null());
    EXPECT_EQ(Utils::decodeFile("vesk.ini")["systems"], Value::object());

    EXPECT_TRUE(Utils::writeOutFile("hello", "note.txt"));
    // Writing goes to the documents by default while reading starts in the assets, so the
    // directory has to be named to read the note back.
    EXPECT_EQ(Utils::readInFile("note.txt", engine::Dir::Documents), "hello");
    // A second write replaces the contents instead of appending to them.
    EXPECT_TRUE(Utils::writeOutFile("bye", "note.txt"));
    EXPECT_EQ(readFile(documents / "note.txt"), "bye");
    EXPECT_TRUE(Utils::fileExists("note.txt"));
    EXPECT_TRUE(Utils::deleteFile("note.txt"));
    EXPECT_FALSE(Utils::fileExists("note.txt"));

    fs::create_directory(documents / "folder");
    EXPECT_FALSE(Utils::fileExists("folder"));
    EXPECT_FALSE(Utils::fileExists("../outside"));
}

}  // namespace
}  // namespace vesk::testing
