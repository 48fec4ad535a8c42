#pragma once
// The encodings of the program's own text file (the settings file). Its bytes are in the system's
// encoding: the ANSI code page on Windows, as Windows' own INI functions read and write them;
// UTF-8 elsewhere, where a value that is not valid UTF-8 was written by Windows and is read as
// Windows-1252. Windows' functions also read UTF-16 behind its byte-order mark, the form for text
// the code page cannot hold.
#include <optional>
#include <string>
#include <string_view>

namespace wex {

std::string SystemTextToUtf8(std::string_view bytes);
// nullopt when the text holds a character the ANSI code page has no form for (Windows only).
std::optional<std::string> Utf8ToSystemText(std::string_view text);

// A lone surrogate (a damaged file) keeps the three bytes UTF-8 would give it, so that the file
// comes back unit for unit.
std::string Utf16ToUtf8(std::u16string_view units);
// Reads such a surrogate back; other malformed bytes are taken as Windows-1252.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace wex
