#pragma once
// The encoding of the program's own text files (the settings file) is the system's: the ANSI
// code page on Windows, as the files already on users' machines are; UTF-8 elsewhere, where a
// file that is not valid UTF-8 was written by Windows and is read as Windows-1252. A file that
// starts with the UTF-8 byte-order mark is UTF-8 everywhere.
#include <string>
#include <string_view>

namespace wex {

std::string SystemTextToUtf8(std::string_view bytes);
// On Windows, text with a character the ANSI code page cannot hold is written as UTF-8 behind
// the byte-order mark instead: a file name must come back as it was.
std::string Utf8ToSystemText(std::string_view text);

}  // namespace wex
