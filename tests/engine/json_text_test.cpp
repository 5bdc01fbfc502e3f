// The fast JSON writer of the saves and preferences writes exactly what nlohmann's compact dump writes,
// for every kind of value and every string that needs escaping (invalid UTF-8 replaced).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/json_text.hpp"

namespace {

using nlohmann::json;

TEST(JsonText, WritesWhatTheCompactDumpWrites) {
    const json values[] = {
        json::object(),
        json::array(),
        "",
        "scene",
        "a \"quoted\" back\\slash",
        "tab\tline\nreturn\r bell\x07 del\x7f",
        "Grüße, 你好, こんにちは",
        "bad \xff\xfe byte",
        0,
        -17,
        9007199254740993ll,
        0.1,
        -2.5e-300,
        true,
        nullptr,
        json::parse(
            R"({"scene":"5","musicVolume":50,"a b":[1,"two",{"x":false}],"":null,"nested":{"k":"v"}})"),
        json{{"key \"with\" quotes", "value\u0001"}, {"emoji \xf0\x9f\x98\x80", 3.25}},
    };
    for (const json& v : values) {
        EXPECT_EQ(engine::toJsonText(v), v.dump(-1, ' ', false, json::error_handler_t::replace))
            << v.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

std::string compactDump(const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); }

// The writer's text for `text` as a value and as a key: the dump's text, and it reads back as `text`
// (or, for invalid UTF-8, as the dump's replacement of it).
void expectWrittenAsTheDump(const std::string& text) {
    const json doc = {{"value", text}, {text, "key"}};
    const std::string written = engine::toJsonText(doc);
    ASSERT_EQ(written, compactDump(doc));
    const json back = json::parse(written, nullptr, false);
    ASSERT_FALSE(back.is_discarded()) << written;
    EXPECT_EQ(back, json::parse(compactDump(doc)));
    json strict;
    try {
        strict = json::parse(doc.dump());  // throws when `text` is not valid UTF-8
    } catch (const json::exception&) {
        return;
    }
    EXPECT_EQ(back.at("value"), text);
    EXPECT_EQ(strict, back);
}

// A backslash is the one character printable ASCII still has to escape besides the quote.
TEST(JsonText, EscapesABackslashWithNothingElseToEscape) {
    for (const char* text : {"\\", "\\\\", "C:\\saves\\ondrel2", "trailing\\", "\\leading", "a\\nb"}) {
        SCOPED_TRACE(text);
        expectWrittenAsTheDump(text);
    }
    EXPECT_EQ(engine::toJsonText(json("a\\b")), R"("a\\b")");
}

// Random strings over every byte value, weighted towards what a writer gets wrong: quotes, backslashes,
// control characters, DEL, stray continuation bytes, truncated and whole multi-byte sequences.
TEST(JsonText, RandomStringsAreWrittenAsTheDumpAndReadBack) {
    // clang-format off
    const std::string tricky[] = {"\"", "\\", "\\\"", "\x01", "\x1f", "\x7f", "\x80", "\xbf", "\xc3",
                                  "\xc3\xa9", "\xe4\xbd", "\xe4\xbd\xa0", "\xf0\x9f\x98\x80", "\xed\xa0\x80",
                                  "\xc0\xaf", "\xff", std::string(1, '\0'), "\n", "/", "u00"};
    // clang-format on
    std::mt19937 random(58);
    std::uniform_int_distribution<int> length(0, 24), byte(0, 255), pick(0, 3);
    std::uniform_int_distribution<size_t> trickyPick(0, std::size(tricky) - 1);
    for (int run = 0; run < 4000; ++run) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            if (pick(random) == 0) {
                text += tricky[trickyPick(random)];
            } else {
                text += static_cast<char>(pick(random) == 1 ? byte(random) : 0x20 + byte(random) % 0x5f);
            }
        }
        SCOPED_TRACE(::testing::PrintToString(text));
        expectWrittenAsTheDump(text);
        if (::testing::Test::HasFatalFailure()) return;
    }
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        expectWrittenAsTheDump(std::string(1, static_cast<char>(b)));
        expectWrittenAsTheDump("x" + std::string(1, static_cast<char>(b)) + "\\");
    }
}

}  // namespace
