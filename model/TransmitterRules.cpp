// Input rules of a transmitter entry.
#include "model/TransmitterRules.h"

#include <algorithm>
#include <limits>

#include "model/RadioCode.h"

namespace wex {
namespace {

constexpr bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }

}  // namespace

bool HasSwitchText(std::optional<int> type) { return type == kTypeK52 || type == kTypeFire; }

std::optional<int> DecimalCode(std::string_view typed, std::optional<int> type) {
    const std::string digits = FilterCodeChars(typed, kDecimalChars);
    if (digits.empty()) return std::nullopt;
    long long value = 0;
    for (const char d : digits) value = std::min<long long>(value * 10 + (d - '0'), std::numeric_limits<int>::max());
    if (type) value = std::min<long long>(value, MaxCode(*type));
    return static_cast<int>(value);
}

std::string UpperCaseAscii(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return IsLower(static_cast<unsigned char>(c)) ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

std::optional<int> SwitchTextCode(std::string_view typed) {
    if (typed.empty()) return std::nullopt;
    return TextToCode(FilterCodeChars(UpperCaseAscii(typed), kCodeTextChars));
}

std::optional<char> ExtNumberKey(char32_t typed) {
    if (IsLower(typed)) typed = typed - U'a' + U'A';
    if ((typed >= U'A' && typed <= U'Z') || (typed >= U'0' && typed <= U'9') || typed == U' ')
        return static_cast<char>(typed);
    return std::nullopt;
}

// The kept characters are ASCII, so the bytes of a multi-byte UTF-8 character all drop out.
std::string ExtNumberText(std::string_view typed) {
    std::string kept;
    for (const char c : typed) {
        if (const std::optional<char> key = ExtNumberKey(static_cast<unsigned char>(c))) kept += *key;
    }
    return kept;
}

std::string StoredExtNumber(std::string_view text) {
    std::string number(text.substr(0, kExtNumberLength));
    number.insert(0, static_cast<std::size_t>(kExtNumberLength) - number.size(), '0');
    std::replace(number.begin(), number.end(), ' ', '0');
    return number;
}

std::int32_t PackPagerBed(int bed, int pagingGroup) { return std::min(bed, kMaxBed) + 10 * pagingGroup; }

}  // namespace wex
