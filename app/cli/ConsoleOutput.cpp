#include "app/cli/ConsoleOutput.h"

#ifdef _WIN32
#include <windows.h>

#include <iostream>

#include "model/WideText.h"
#endif

namespace wex::cli {

#ifdef _WIN32
namespace {

// The length of `text` without the bytes of a last character that is not complete yet.
std::size_t CompleteLength(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : 4;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

}  // namespace

ConsoleBuffer::ConsoleBuffer(void* handle) : handle_(handle) {
    DWORD mode = 0;
    console_ = GetConsoleMode(handle_, &mode) != 0;
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
    pending_.append(text, static_cast<std::size_t>(count));
    const std::size_t complete = console_ ? CompleteLength(pending_) : pending_.size();
    const bool written = Write(std::string_view(pending_).substr(0, complete));
    pending_.erase(0, complete);
    return written ? count : 0;
}

int ConsoleBuffer::sync() { return 0; }  // nothing is held back but a character cut in two

bool ConsoleBuffer::Write(std::string_view text) {
    if (text.empty()) return true;
    DWORD done = 0;
    if (!console_) return WriteFile(handle_, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) != 0;
    const std::wstring wide = Widen(CP_UTF8, text);
    return WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr) != 0;
}

// Never destroyed: the streams flush into them until the very end of the program.
void UseConsoleOutput() {
    std::cout.rdbuf(new ConsoleBuffer(GetStdHandle(STD_OUTPUT_HANDLE)));
    std::cerr.rdbuf(new ConsoleBuffer(GetStdHandle(STD_ERROR_HANDLE)));
}
#else
void UseConsoleOutput() {}
#endif

}  // namespace wex::cli
