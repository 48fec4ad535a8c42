// wexcli's text on Windows: UTF-8 bytes where the output is redirected, characters in a console.
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>

#include "app/cli/ConsoleOutput.h"

namespace wex::cli {
namespace {

constexpr const char* kMessage = "wexcli: Inexistant-\u00E9 \u0141\u00F3d\u017A.wex: No such file or directory\n";

// Written in pieces that cut characters in two, as a stream may hand them over.
void WriteInPieces(std::ostream& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += 3) out.write(text.data() + at, std::min<std::streamsize>(3, text.size() - at));
    out.flush();
}

TEST(ConsoleOutput, RedirectedOutputIsUtf8) {
    HANDLE read = nullptr, write = nullptr;
    ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 1 << 16));
    {
        ConsoleBuffer buffer(write);
        std::ostream out(&buffer);
        WriteInPieces(out, kMessage);
    }
    CloseHandle(write);
    std::string bytes(4096, '\0');
    DWORD got = 0;
    ASSERT_TRUE(ReadFile(read, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr));
    CloseHandle(read);
    EXPECT_EQ(bytes.substr(0, got), kMessage);
}

TEST(ConsoleOutput, ConsoleShowsTheCharacters) {
    AllocConsole();
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    CONSOLE_SCREEN_BUFFER_INFO before{};
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode) ||
        !GetConsoleScreenBufferInfo(console, &before))
        GTEST_SKIP() << "no console here";
    {
        ConsoleBuffer buffer(console);
        std::ostream out(&buffer);
        WriteInPieces(out, "\u00E9 \u0141\u00F3d\u017A \u20AC");
    }
    const std::wstring expected = L"\u00E9 \u0141\u00F3d\u017A \u20AC";
    std::wstring shown(expected.size(), L'\0');
    DWORD got = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console, shown.data(), static_cast<DWORD>(shown.size()),
                                            before.dwCursorPosition, &got));
    EXPECT_EQ(shown.substr(0, got), expected);
    CloseHandle(console);
}

}  // namespace
}  // namespace wex::cli
