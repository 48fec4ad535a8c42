#include <gtest/gtest.h>

#include <string>

#include "model/Utf8Text.h"

namespace wex {
namespace {

TEST(Utf8Text, OnlyWellFormedSequencesAreUtf8) {
    const struct {
        const char* text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"R\u00E9animation \u20AC \U0010FFFF", true},
        {"R\xE9" "animation", false},   // Windows-1252
        {"\xC3", false},                 // cut short
        {"\xC0\xAF", false},            // "/" in two bytes
        {"\xE0\x80\xAF", false},       // ... and in three
        {"\xED\xA0\x80", false},       // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

TEST(Utf8Text, FileNamesAreLowerCasedLetterByLetter) {
    const struct {
        const char *name, *lower;
    } cases[] = {
        {"C:\\CONFIGS\\SITE1.WEX", "c:\\configs\\site1.wex"},
        {"\u00C9TAGE \u00DC \u00D7 \u00DF", "\u00E9tage \u00FC \u00D7 \u00DF"},  // the sign and sharp s stay
        {"\u0141\u00D3D\u0179 \u0106\u0118\u0160", "\u0142\u00F3d\u017A \u0107\u0119\u0161"},
        {"\u0130\u0131\u0138\u0149\u0178", "\u0130\u0131\u0138\u0149\u00FF"},  // no simple small letter; Y with diaeresis
        {"\u0391\u0398\u03A9 \u0410\u042F\u0401", "\u03B1\u03B8\u03C9 \u0430\u044F\u0451"},
        {"\xC9TAGE\xFF.WEX", "\xC9tage\xFF.wex"},  // bytes that are no UTF-8 are kept
        {"\u6771\u4EAC \U0001F600", "\u6771\u4EAC \U0001F600"},
    };
    for (const auto& c : cases) EXPECT_EQ(LowerCaseText(c.name), c.lower) << c.name;
}

}  // namespace
}  // namespace wex
