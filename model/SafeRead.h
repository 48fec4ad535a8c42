#pragma once
// Reading a whole file of the user's: only a regular file is read (a pipe or a device would make
// the program wait for ever), and a file whose last save was cut short is first put back as it was
// (model/SafeWriteAside.h).
#include <string>
#include <system_error>

namespace wex {

// At most `maxBytes` of the file from its start.
std::error_code ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace wex
