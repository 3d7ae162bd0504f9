#include "engine/io/json_text.h"

#include <gtest/gtest.h>

namespace {

struct Quoted {
    const char* what;
    std::string text;
    std::string json;
};

class JsonQuote : public ::testing::TestWithParam<Quoted> {};

// Whatever bytes a key or a name holds, the literal is valid UTF-8 JSON: well-formed sequences as
// they are, every other byte as the replacement character.
TEST_P(JsonQuote, IsAlwaysValidUtf8) { EXPECT_EQ(engine::jsonQuote(GetParam().text), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(
    Bytes, JsonQuote,
    ::testing::Values(Quoted{"plain", "star", "\"star\""},
                      Quoted{"escapes", "a\"b\\c\nd\x01", "\"a\\\"b\\\\c\\nd\\u0001\""},
                      Quoted{"two_bytes", "caf\xc3\xa9", "\"caf\xc3\xa9\""},
                      Quoted{"four_bytes", "\xf0\x9f\x8c\x9f", "\"\xf0\x9f\x8c\x9f\""},
                      Quoted{"stray_byte", "k\xff", "\"k\\ufffd\""},
                      Quoted{"lone_continuation", "\x80x", "\"\\ufffdx\""},
                      Quoted{"overlong", "\xc0\xaf", "\"\\ufffd\\ufffd\""},
                      Quoted{"surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
                      Quoted{"past_unicode", "\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
                      Quoted{"cut_short", "\xe2\x82", "\"\\ufffd\\ufffd\""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
