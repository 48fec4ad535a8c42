// Radio code encoding, notation and the duplicate-code lookup.
#include "model/RadioCode.h"

#include <array>

namespace wex {
namespace {

struct TypeRange {
    int offset;  // IDCode of code 0
    int maxCode;
};
constexpr std::array<TypeRange, 3> kTypes{{{0, 6560}, {6561, 6560}, {13122, 4095}}};

constexpr int kSwitches = 8;

constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Empty when `from` is npos; else the characters after it up to `other` if that stands later.
std::string_view PartAfter(std::string_view text, std::size_t from, std::size_t other) {
    if (from == std::string_view::npos) return {};
    const std::size_t end = (other != std::string_view::npos && other > from) ? other : text.size();
    return text.substr(from + 1, end - from - 1);
}

void SetSwitches(std::array<int, kSwitches>& digits, std::string_view part, int digit) {
    for (const char c : part) {
        if (c >= '1' && c <= '8') digits[static_cast<std::size_t>(c - '1')] = digit;
    }
}

int LastTransmitterWith(const TIOBuffer& image, TypedCode wanted, int ownNumber) {
    int found = 0;
    for (int i = 1; i <= kTransmitterCount; ++i) {
        if (i != ownNumber && TransmitterType(image.Transmitter(i).IDCode) == wanted) found = i;
    }
    return found;
}

// Acknowledgement transmitters hold bare eight-switch codes, so they clash with K52/K54 only.
int LastQuitWith(const TIOBuffer& image, int code, int ownNumber) {
    int found = 0;
    for (int i = 1; i <= kQuitTransmitterCount; ++i) {
        if (i != ownNumber - kTransmitterCount && image.QuitTransmitters[static_cast<std::size_t>(i - 1)] == code)
            found = i;
    }
    return found;
}

}  // namespace

int MaxCode(int type) { return type >= 0 && type < static_cast<int>(kTypes.size()) ? kTypes[type].maxCode : -1; }

std::optional<TypedCode> TransmitterType(std::int16_t idCode) {
    const int value = static_cast<std::uint16_t>(idCode);
    for (int type = 0; type < static_cast<int>(kTypes.size()); ++type) {
        const int code = value - kTypes[type].offset;
        if (code >= 0 && code <= kTypes[type].maxCode) return TypedCode{type, code};
    }
    return std::nullopt;
}

std::int16_t EncodeIDCode(int type, int code) {
    if (code < 0 || code > MaxCode(type)) return kEmptyCode;
    return static_cast<std::int16_t>(kTypes[type].offset + code);
}

std::string CodeToText(int code) {
    if (code < 0 || code > MaxCode(kTypeK52)) return {};
    std::string high;
    std::string low;
    for (char position = '1'; position < '1' + kSwitches; ++position, code /= 3) {
        if (code % 3 == 2) high += position;
        if (code % 3 == 1) low += position;
    }
    return (high.empty() ? "" : "H" + high) + (low.empty() ? "" : "L" + low);
}

// Digits before the first letter belong to neither part, so they need no separate removal.
int TextToCode(std::string_view text) {
    const std::size_t h = text.find('H');
    const std::size_t l = text.find('L');
    std::array<int, kSwitches> digits{};
    SetSwitches(digits, PartAfter(text, h, l), 2);
    SetSwitches(digits, PartAfter(text, l, h), 1);  // after H: a switch named in both ends low
    int code = 0;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) code = code * 3 + *d;
    return code;
}

// Counted in characters, not bytes: a letter typed with an accent must not push a digit out.
std::string FilterCodeChars(std::string_view text, int mode) {
    const std::string_view allowed = mode == kCodeTextChars ? "012345678HL" : "0123456789";
    std::string kept;
    int characters = 0;
    for (const char c : text) {
        if (!IsUtf8Continuation(c) && ++characters > kCodeTextLength) break;
        if (allowed.find(c) != std::string_view::npos) kept += c;
    }
    return kept;
}

int FindDuplicateCode(const TIOBuffer& image, int code, int ownNumber, std::optional<int> type) {
    if (code == 0) return 0;
    const int wanted = type.value_or(kTypeK52);
    const int quit = image.TeleQuitEnabled == 1 && wanted == kTypeK52 ? LastQuitWith(image, code, ownNumber) : 0;
    return quit != 0 ? kTransmitterCount + quit : LastTransmitterWith(image, TypedCode{wanted, code}, ownNumber);
}

}  // namespace wex
