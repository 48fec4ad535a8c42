#pragma once
// Radio codes: how IDCode packs a transmitter's type and code, the H/L notation of the eight
// three-position coding switches, the filtering of typed codes and the duplicate-code lookup.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/IOBuffer.h"

namespace wex {

// Transmitter types by their index in the type list.
inline constexpr int kTypeK52 = 0;   // K52/K54, eight-switch code
inline constexpr int kTypeFire = 1;  // fire detector, eight-switch code
inline constexpr int kTypeR27 = 2;   // R27, 12-bit code

struct TypedCode {
    int type;
    int code;
    bool operator==(const TypedCode&) const = default;
};

// Highest code of a type (6560 or 4095); -1 for an unknown type.
int MaxCode(int type);

// Type and code held in an IDCode; none for the empty entry and for values above 17217.
std::optional<TypedCode> TransmitterType(std::int16_t idCode);

// The IDCode storing `code` of `type`; the empty code -1 when the pair cannot be stored.
std::int16_t EncodeIDCode(int type, int code);

// "H" and the switches set high, then "L" and the switches set low, e.g. 5 -> "H1L2".
// Codes outside 0..6560 have no switch setting and give the empty text.
std::string CodeToText(int code);

// The code of a text in H/L notation (already filtered as code text); 0 without "H" and "L".
int TextToCode(std::string_view text);

inline constexpr int kDecimalChars = 0;   // FilterCodeChars mode: "0".."9"
inline constexpr int kCodeTextLength = 10;  // the longest code text, H1234L5678
inline constexpr int kCodeTextChars = 1;  // FilterCodeChars mode: "0".."8", "H", "L"

// The first 10 characters of the UTF-8 `text` without those outside the mode's set.
std::string FilterCodeChars(std::string_view text, int mode);

// Who already uses `code` as `type` (none checks as K52/K54): 0 nobody, 1..500 a transmitter,
// 500 + i acknowledgement transmitter i (only while TeleQuitEnabled is 1). The highest number
// wins, an acknowledgement transmitter over any transmitter. `ownNumber` (1..500 or 500 + i) is
// the entry being edited and never counts. Code 0 is never a duplicate.
int FindDuplicateCode(const TIOBuffer& image, int code, int ownNumber, std::optional<int> type);

}  // namespace wex
