#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/SystemText.h"
#include "tests/support/SystemSample.h"

namespace wex {
namespace {

TEST(SystemText, FileBytesToUtf8) {
    const test::SystemSample& sample = test::SystemEncodingSample();
    const struct {
        std::string bytes, utf8;
    } cases[] = {
        {sample.stored, sample.text},
        {"", ""},
#ifndef _WIN32
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\u0141\u00F3d\u017A"},  // UTF-8
        {"\xC3\xA9\xE9", "\u00C3\u00A9\u00E9"},                     // no UTF-8 as a whole
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(SystemTextToUtf8(c.bytes), c.utf8) << c.bytes;
}

#ifdef _WIN32
// The ANSI code page even where the bytes would make UTF-8: "\xC3\xA9" is no "\u00E9" there.
TEST(SystemText, AnsiEvenWhereTheBytesWouldMakeUtf8) {
    const std::map<unsigned, std::string> read = {
        {1252, "\u00C3\u00A9"}, {1250, "\u0102\u00A9"}, {932, "\uFF83\uFF69"}};
    ASSERT_TRUE(read.contains(GetACP())) << GetACP();
    EXPECT_EQ(SystemTextToUtf8("\xC3\xA9"), read.at(GetACP()));
}
#endif

TEST(SystemText, Utf8ToFileBytes) {
    const test::SystemSample& sample = test::SystemEncodingSample();
    EXPECT_EQ(Utf8ToSystemText(sample.text), sample.written);
#ifdef _WIN32
    EXPECT_EQ(Utf8ToSystemText(sample.text + sample.foreign), std::nullopt);  // no form in the code page
#else
    EXPECT_EQ(Utf8ToSystemText("Caf\u00E9 \u0141"), "Caf\u00E9 \u0141");
#endif
}

TEST(SystemText, Utf16BothWays) {
    const struct {
        std::u16string units;
        std::string utf8;
    } cases[] = {
        {u"Caf\u00E9", "Caf\u00E9"},
        {u"\u6771\u4EAC", "\u6771\u4EAC"},
        {u"\U0001F3E5 ward", "\U0001F3E5 ward"},  // a surrogate pair
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        // a damaged file: lone surrogates come back as they were
        {std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDFFF)}, "a\xED\xA0\x80" "b\xED\xBF\xBF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.units), c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.units);
    }
    // A byte that is no UTF-8 is taken as Windows-1252.
    EXPECT_EQ(Utf8ToUtf16("Caf\xE9 \u0141"), u"Caf\u00E9 \u0141");
}

}  // namespace
}  // namespace wex
