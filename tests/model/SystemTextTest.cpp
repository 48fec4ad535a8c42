#include <gtest/gtest.h>

#include "model/SystemText.h"

namespace wex {
namespace {

// Under Wine, as on most Windows machines of the users, the ANSI code page is Windows-1252.
TEST(SystemText, FileBytesToUtf8) {
    const struct {
        const char *bytes, *utf8;
    } cases[] = {
        {"\xEF\xBB\xBF\xC5\x81\xC3\xB3" "d\xC5\xBA", "\u0141\u00F3d\u017A"},  // marked UTF-8, everywhere
        {"\xEF\xBB\xBF" "Caf\xE9", "Caf\u00E9"},                             // a mark before no UTF-8
        {"Caf\xE9 \x80", "Caf\u00E9 \u20AC"},                                // Windows-1252
#ifdef _WIN32
        {"\xC3\xA9", "\u00C3\u00A9"},  // ANSI even where the bytes would make UTF-8
#else
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\u0141\u00F3d\u017A"},  // UTF-8
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(SystemTextToUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(SystemText, Utf8ToFileBytes) {
#ifdef _WIN32
    EXPECT_EQ(Utf8ToSystemText("Caf\u00E9 \u20AC"), "Caf\xE9 \x80");
    // No form in the code page: the whole text goes as marked UTF-8.
    EXPECT_EQ(Utf8ToSystemText("Caf\u00E9 \u0141"), "\xEF\xBB\xBF" "Caf\u00E9 \u0141");
#else
    EXPECT_EQ(Utf8ToSystemText("Caf\u00E9 \u0141"), "Caf\u00E9 \u0141");
#endif
}

}  // namespace
}  // namespace wex
