#pragma once
// The few operations on UTF-8 text that the program needs itself: decoding one character,
// checking a whole text, and measuring a prefix in characters.
#include <cstddef>
#include <string_view>

namespace wex {

// Decodes the sequence at text[i] into `cp`; returns its length, 0 when it is malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// True when every byte belongs to a well-formed sequence.
bool IsUtf8(std::string_view text);

// Byte length of the first n characters (the whole text when it has fewer).
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t n);

}  // namespace wex
