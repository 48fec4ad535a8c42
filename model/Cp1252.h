#pragma once
// Text crosses between UTF-8 (the program) and Windows-1252 (the image and the settings file) here only.
#include <string>
#include <string_view>

namespace wex {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 form become '?'; malformed UTF-8 bytes are taken as Windows-1252.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace wex
