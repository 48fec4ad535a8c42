#include <gtest/gtest.h>

#include <string>

#include "model/Cp1252.h"

namespace wex {
namespace {

TEST(Cp1252, EveryByteSurvivesTheWayThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Caf\u00E9 \u20AC\u2026", "Caf\xE9 \x80\x85"},
        {"\u0081\u009D", "\x81\x9D"},  // the bytes Windows-1252 leaves undefined
        {"\u0080", "?"},               // a control whose byte stands for the euro sign
        {"\u0085", "?"},               // ... and this one's for the ellipsis
        {"\u0160\u0178", "\x8A\x9F"},
        {"\u0142\U0001F600", "??"},
        {"\xE9t\xE9", "\xE9t\xE9"},  // not UTF-8: taken as Windows-1252 already
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace wex
