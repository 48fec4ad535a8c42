#include "model/SystemText.h"

#include "model/Utf8Text.h"
#ifdef _WIN32
#include <windows.h>

#include "model/WideText.h"
#else
#include "model/Cp1252.h"
#endif

namespace wex {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string SystemTextToUtf8(std::string_view bytes) {
    // A mark before bytes that are no UTF-8 marks nothing.
    const bool marked = bytes.starts_with(kUtf8Mark);
    if (marked) bytes.remove_prefix(kUtf8Mark.size());
    if (marked && IsUtf8(bytes)) return std::string(bytes);
#ifdef _WIN32
    return Narrow(CP_UTF8, Widen(CP_ACP, bytes)).value_or(std::string());
#else
    return IsUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
#endif
}

std::string Utf8ToSystemText(std::string_view text) {
#ifdef _WIN32
    if (GetACP() == CP_UTF8) return std::string(text);
    bool lossy = false;
    const std::optional<std::string> ansi = Narrow(CP_ACP, Widen(CP_UTF8, text), WC_NO_BEST_FIT_CHARS, &lossy);
    if (ansi && !lossy) return *ansi;
    return std::string(kUtf8Mark) + std::string(text);
#else
    return std::string(text);
#endif
}

}  // namespace wex
