#include "model/WideText.h"

#include <windows.h>

namespace wex {

std::optional<std::string> Narrow(unsigned codePage, std::wstring_view wide, unsigned long flags, bool* lossy) {
    if (lossy) *lossy = false;
    if (wide.empty()) return std::string();
    BOOL usedDefault = FALSE;
    BOOL* used = lossy && codePage != CP_UTF8 ? &usedDefault : nullptr;  // CP_UTF8 takes no such flag
    const int wideSize = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(codePage, flags, wide.data(), wideSize, nullptr, 0, nullptr, used);
    if (size <= 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), wideSize, bytes.data(), size, nullptr, used);
    if (lossy) *lossy = usedDefault != FALSE;
    return bytes;
}

std::wstring Widen(unsigned codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    const int byteSize = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), byteSize, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(codePage, 0, bytes.data(), byteSize, wide.data(), size);
    return wide;
}

}  // namespace wex
