#pragma once
// Windows only: text between UTF-16 and the byte encodings of the Win32 API (code pages such as
// CP_ACP and CP_UTF8).
#include <optional>
#include <string>
#include <string_view>

namespace wex {

// nullopt when the conversion fails, which `flags` may ask for (WC_ERR_INVALID_CHARS). With
// `lossy`, tells whether a character had no form in the code page.
std::optional<std::string> Narrow(unsigned codePage, std::wstring_view wide, unsigned long flags = 0,
                                  bool* lossy = nullptr);
// Bytes that are not valid in the code page become U+FFFD.
std::wstring Widen(unsigned codePage, std::string_view bytes);

}  // namespace wex
