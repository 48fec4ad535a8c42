#include "model/Utf8Path.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>

#include "model/WideText.h"
#endif

namespace wex {

std::optional<std::string> Utf8OfPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return Narrow(CP_UTF8, path.native(), WC_ERR_INVALID_CHARS);
#else
    return path.native();
#endif
}

std::string NativePath(std::string utf8) {
#ifdef _WIN32
    std::replace(utf8.begin(), utf8.end(), '/', '\\');
#endif
    return utf8;
}

std::string PathKey(const std::string& utf8) {
#ifdef _WIN32
    const std::wstring wide = Widen(CP_UTF8, NativePath(utf8));
    std::wstring upper(wide.size(), L'\0');
    const int size = static_cast<int>(wide.size());
    if (size > 0) LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, wide.data(), size, upper.data(), size);
    return Narrow(CP_UTF8, upper).value_or(utf8);
#else
    return utf8;
#endif
}

}  // namespace wex
