#include "model/Utf8Path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wex {

std::optional<std::string> Utf8OfPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::wstring& wide = path.native();
    if (wide.empty()) return std::string();
    const int wideSize = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wideSize, nullptr, 0, nullptr,
                                         nullptr);
    if (size <= 0) return std::nullopt;
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wideSize, utf8.data(), size, nullptr, nullptr);
    return utf8;
#else
    return path.native();
#endif
}

}  // namespace wex
