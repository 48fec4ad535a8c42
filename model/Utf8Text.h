#pragma once
// The few operations on UTF-8 text that the program needs itself: decoding and encoding one
// character, checking a whole text, measuring a prefix in characters, and lower-casing a name.
#include <cstddef>
#include <string>
#include <string_view>

namespace wex {

// Decodes the sequence at text[i] into `cp`; returns its length, 0 when it is malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// Appends the UTF-8 form of the code point `cp`.
void AppendUtf8(std::string& out, char32_t cp);

// True when every byte belongs to a well-formed sequence.
bool IsUtf8(std::string_view text);

// Byte length of the first n characters (the whole text when it has fewer).
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t n);

// A file name as the window shows it in lower case: the capitals of the Latin (ASCII, Latin-1 and
// Latin Extended-A), basic Greek and basic Cyrillic letters lowered, every other character and any
// malformed byte kept as it is.
std::string LowerCaseText(std::string_view text);

}  // namespace wex
