#pragma once
// File names are UTF-8 std::strings throughout the program. A std::filesystem::path made from a
// plain std::string would read it in the Windows ANSI code page instead, and a folder named
// "Données" would no longer be found; every file open and rename goes through PathOf.
#include <filesystem>
#include <string>

namespace wex {

inline std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace wex
