#pragma once
// The pieces of PDF syntax the report's file is made of: numbers, strings of bytes for the pages,
// and text strings for the document's information.
#include <string>
#include <string_view>

namespace wex::report::pdf {

// A real number with at most four decimals and no exponent, whatever the locale: "12.5", "-3", "0".
std::string Number(double value);

// A literal string of `bytes`, seven-bit clean: the parentheses and the backslash escaped, every
// byte outside the printable ASCII range as an octal escape (a raw line break inside a string
// would be read back as another one).
std::string LiteralString(std::string_view bytes);

// A text string of the UTF-8 `text` as UTF-16BE with its byte-order mark, in hexadecimal: any
// character, and a malformed byte as U+FFFD.
std::string TextString(std::string_view text);

}  // namespace wex::report::pdf
