#include "model/InstanceName.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "model/TransmitterRules.h"
#include "model/Utf8Path.h"

namespace wex {
namespace {

// The folder as the system tells folders apart: absolute, without "." and ".." steps or a
// closing separator; on Windows also without regard to the separator or the case of its letters.
std::string FolderKeyText(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(PathOf(folder), ec);
    if (ec) path = PathOf(folder);
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    std::string text = Utf8OfPath(path).value_or(folder);
#ifdef _WIN32
    for (char& c : text) c = c == '/' ? '\\' : c;
    text = UpperCaseAscii(text);
#endif
    return text;
}

// 64-bit FNV-1a: a short, stable key; the name must fit in a mutex's and a socket's name.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

std::string InstanceName(std::string_view executableFileName, const std::string& settingsFolder) {
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(Fnv1a(FolderKeyText(settingsFolder))));
    return UpperCaseAscii(executableFileName) + "-" + key;
}

std::string InstanceMutexName(const std::string& instanceName) { return "Local\\" + instanceName; }

}  // namespace wex
