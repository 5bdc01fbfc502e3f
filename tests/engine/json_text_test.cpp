// The fast JSON writer of the saves and preferences writes exactly what nlohmann's compact dump writes,
// for every kind of value and every string that needs escaping (invalid UTF-8 replaced).
#include <gtest/gtest.h>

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
        json::parse(R"({"scene":"5","musicVolume":50,"a b":[1,"two",{"x":false}],"":null,"nested":{"k":"v"}})"),
        json{{"key \"with\" quotes", "value\u0001"}, {"emoji \xf0\x9f\x98\x80", 3.25}},
    };
    for (const json& v : values) {
        EXPECT_EQ(engine::toJsonText(v), v.dump(-1, ' ', false, json::error_handler_t::replace)) << v.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

}  // namespace
