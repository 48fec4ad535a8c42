#pragma once
// How a transmitter entry is typed in: its code in decimal and in switch notation within the range
// of its type, the four-character extended number, and the packed bed and paging group. The dialogs
// and the table import share these rules, so an entry reads the same whichever way it arrived.
// Typed text is UTF-8; stored text is Windows-1252.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wex {

inline constexpr int kMaxFloor = 254;
inline constexpr int kMaxRoom = 254;
inline constexpr int kMaxBed = 9;
inline constexpr int kMaxPagingGroup = 24;
inline constexpr int kExtNumberLength = 4;

// K52/K54 and fire codes have a switch text; R27 codes and an entry without a type have none.
bool HasSwitchText(std::optional<int> type);

// A code typed in decimal: characters other than digits dropped, the value brought down to the
// type's highest code (left as it is without a type). Nothing when no digit is left.
std::optional<int> DecimalCode(std::string_view typed, std::optional<int> type);

// `text` with a..z upper-cased, as typed codes, types and numbers are compared.
std::string UpperCaseAscii(std::string_view text);

// A code typed in switch notation: upper-cased and filtered; nothing only for an empty text, so a
// text that filters to nothing (H9 -> H) gives code 0.
std::optional<int> SwitchTextCode(std::string_view typed);

// A character typed into the extended number as it is kept: a..z upper-cased; anything other than
// A..Z, 0..9 and the space is dropped.
std::optional<char> ExtNumberKey(char32_t typed);
// Every character of a typed text through ExtNumberKey.
std::string ExtNumberText(std::string_view typed);

// The extended number as stored from a Windows-1252 text: cut to four characters, "0" put in front
// of a shorter one, then every space turned into "0" (" 7 " -> "0070").
std::string StoredExtNumber(std::string_view text);

// PagerBed of a bed and a paging group; a bed above 9 counts as 9.
std::int32_t PackPagerBed(int bed, int pagingGroup);

}  // namespace wex
