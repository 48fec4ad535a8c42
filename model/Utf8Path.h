#pragma once
// File names are UTF-8 std::strings throughout the program. A std::filesystem::path made from a
// plain std::string would read it in the Windows ANSI code page instead, and a folder named
// "Łódź" would no longer be found; every file open and rename goes through PathOf, and every
// name the system hands over comes back through Utf8OfPath.
#include <filesystem>
#include <optional>
#include <string>

namespace wex {

// The separator of the paths the program builds: Windows users read them in messages and settings.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

inline std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The UTF-8 form of a name from the system; nullopt when it has none (on Windows, a name may hold
// a UTF-16 surrogate without its pair). Elsewhere a name's bytes are taken as they are.
std::optional<std::string> Utf8OfPath(const std::filesystem::path& path);

// The path with the system's own separators: a name handed over as "C:/Sites/a.wex" is shown and
// stored as "C:\Sites\a.wex" on Windows. Elsewhere it is left as it is.
std::string NativePath(std::string utf8);

// Two names of one file give the same key as the system compares them: on Windows whatever the
// separators and the case (as its file systems do); elsewhere the key is the name itself.
std::string PathKey(const std::string& utf8);
inline bool SamePath(const std::string& a, const std::string& b) { return PathKey(a) == PathKey(b); }

}  // namespace wex
