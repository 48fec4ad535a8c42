#include <gtest/gtest.h>

#include "model/SystemText.h"

namespace wex {
namespace {

// Under Wine, as on most Windows machines of the users, the ANSI code page is Windows-1252.
TEST(SystemText, FileBytesToUtf8) {
    const struct {
        const char *bytes, *utf8;
    } cases[] = {
        {"Caf\xE9 \x80", "Caf\u00E9 \u20AC"},  // Windows-1252
        {"", ""},
#ifdef _WIN32
        {"\xC3\xA9", "\u00C3\u00A9"},  // ANSI even where the bytes would make UTF-8
#else
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\u0141\u00F3d\u017A"},  // UTF-8
        {"\xC3\xA9\xE9", "\u00C3\u00A9\u00E9"},                     // no UTF-8 as a whole
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(SystemTextToUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(SystemText, Utf8ToFileBytes) {
#ifdef _WIN32
    EXPECT_EQ(Utf8ToSystemText("Caf\u00E9 \u20AC"), "Caf\xE9 \x80");
    EXPECT_EQ(Utf8ToSystemText("Caf\u00E9 \u0141"), std::nullopt);  // no form in the code page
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
