#include "model/SystemText.h"

#include "model/Cp1252.h"
#include "model/Utf8Text.h"
#ifdef _WIN32
#include <windows.h>

#include "model/WideText.h"
#endif

namespace wex {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A lone surrogate in the three bytes UTF-8 would give it (ED A0..BF 80..BF); 0 for anything else.
std::size_t DecodeSurrogate(std::string_view text, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (i + 3 > text.size() || byte(0) != 0xED || (byte(1) & 0xE0) != 0xA0 || (byte(2) & 0xC0) != 0x80) return 0;
    cp = 0xD000 | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return 3;
}

}  // namespace

std::string SystemTextToUtf8(std::string_view bytes) {
#ifdef _WIN32
    return Narrow(CP_UTF8, Widen(CP_ACP, bytes)).value_or(std::string());
#else
    return IsUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
#endif
}

std::optional<std::string> Utf8ToSystemText(std::string_view text) {
#ifdef _WIN32
    if (GetACP() == CP_UTF8) return std::string(text);
    bool lossy = false;
    const std::optional<std::string> ansi = Narrow(CP_ACP, Widen(CP_UTF8, text), WC_NO_BEST_FIT_CHARS, &lossy);
    if (!ansi || lossy) return std::nullopt;
    return ansi;
#else
    return std::string(text);
#endif
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        AppendUtf8(out, cp);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        std::size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) length = DecodeSurrogate(text, i, cp);
        if (length == 0) DecodeUtf8(Cp1252ToUtf8(text.substr(i, 1)), 0, cp);
        i += length ? length : 1;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace wex
