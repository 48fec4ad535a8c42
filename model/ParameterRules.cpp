#include "model/ParameterRules.h"

#include <algorithm>
#include <array>

namespace wex::rules {
namespace {

constexpr std::array<int, 5> kFunctionCodes{0, 1, 2, 8, 7};
constexpr std::array<int, 5> kPagerCodes{7, 5, 12, 11, 14};
constexpr int kEspaOthers = 7, kEspaVtx318 = 5, kDect = 8, kDeTeWe = 11, kPocsag = 14;

constexpr const char* kLanguages3[] = {"Français", "Deutsch", "Italiano", "English", "Nederlands", "Svensk"};
constexpr const char* kLanguages4[] = {"Français", "Deutsch",    "Italiano",  "English USA",
                                       "Nederlands", "Svensk", "English UK"};
constexpr int kEnglish = 3;

bool IsEspaCode(int code) { return code == kEspaOthers || code == kEspaVtx318; }

// The first `count` characters of `pattern`.
std::string Head(const char* pattern, int count) {
    const std::string text(pattern);
    return text.substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

std::string Dots(int count) { return std::string(static_cast<std::size_t>(count), '.'); }

void Lower(std::uint8_t& field, int maximum) {
    if (field > maximum) field = static_cast<std::uint8_t>(maximum);
}

}  // namespace

int FunctionCode(int functionIndex) { return kFunctionCodes.at(static_cast<std::size_t>(functionIndex)); }

int FunctionIndex(int code) {
    const auto* found = std::find(kFunctionCodes.begin(), kFunctionCodes.begin() + kPagerFunction, code);
    return static_cast<int>(found - kFunctionCodes.begin());
}

int PagerCode(int pagerIndex) { return kPagerCodes.at(static_cast<std::size_t>(pagerIndex)); }

int PagerIndex(int code) {
    const auto* found = std::find(kPagerCodes.begin(), kPagerCodes.end(), code);
    return found == kPagerCodes.end() ? 0 : static_cast<int>(found - kPagerCodes.begin());
}

int PagerCount(int typeZL) { return typeZL == 4 ? 5 : 4; }

std::span<const char* const> ControllerLanguages(int typeZL) {
    if (typeZL == 3) return kLanguages3;
    if (typeZL == 4) return kLanguages4;
    return {};
}

bool NightSwitchable(int code) { return code == 3 || (code >= 5 && code <= 10) || code >= 13; }

bool HasIdentifiers(int code) { return IsEspaCode(code); }

bool IsFilter(int typeZL, int code) { return typeZL == 4 && (IsEspaCode(code) || code == kDect || code == kDeTeWe); }

bool IsEspa(int typeZL, int code) { return typeZL == 4 && IsEspaCode(code); }

bool ShowsPosition(int code) { return IsEspaCode(code) || code == kDect; }

bool ForcesNumbers(int code) { return code == 3 || code == 4 || code == 6; }

namespace enabling {

bool Always(const TIOBuffer&, int) { return true; }
bool Type4(const TIOBuffer&, int typeZL) { return typeZL == 4; }
bool FourDigitRooms(const TIOBuffer& image, int typeZL) { return typeZL == 4 && image.NumberingMode == 0; }
bool FloorRoomAck(const TIOBuffer& image, int typeZL) { return typeZL == 4 && image.NumberingMode == 1; }
bool PagerType(const TIOBuffer& image, int) { return FunctionIndex(image.RS232Function) == kPagerFunction; }
bool AlarmManagementId(const TIOBuffer& image, int typeZL) { return typeZL == 4 && image.RS232Function == 2; }
bool Localization(const TIOBuffer& image, int typeZL) { return typeZL == 4 && image.LocalizationMode == 1; }
bool PositionText(const TIOBuffer& image, int typeZL) {
    return Localization(image, typeZL) && ShowsPosition(image.RS232Function);
}
bool LocalAck(const TIOBuffer& image, int) { return image.QuitEnabled == 1; }
bool NightSwitch(const TIOBuffer& image, int) { return NightSwitchable(image.RS232Function); }
bool Identifiers(const TIOBuffer& image, int) { return HasIdentifiers(image.RS232Function); }
bool Filter(const TIOBuffer& image, int typeZL) { return IsFilter(typeZL, image.RS232Function); }
bool RoomFilter(const TIOBuffer& image, int typeZL) { return Filter(image, typeZL) && image.NumberingMode == 1; }
bool Espa(const TIOBuffer& image, int typeZL) { return IsEspa(typeZL, image.RS232Function); }
bool DeTeWe(const TIOBuffer& image, int typeZL) { return typeZL == 4 && image.RS232Function == kDeTeWe; }
bool Pocsag(const TIOBuffer& image, int typeZL) { return typeZL == 4 && image.RS232Function == kPocsag; }

}  // namespace enabling

FilterMaxima FilterBoundaries(const TIOBuffer& image) {
    if (image.LocalizationMode == 1 && image.RS232Function == kDect) return {.SAFloor = 1, .SARoom = 2, .DBed = 1};
    return {};
}

void ApplyParameterRules(TIOBuffer& image, int typeZL) {
    if (typeZL == 3) image.ExtNumbering = 0;
    const int code = image.RS232Function;
    if (ForcesNumbers(code)) image.NumberingMode = 0;
    if (!NightSwitchable(code)) image.NightMode = 0;
    const FilterMaxima maxima = FilterBoundaries(image);
    Lower(image.RSFilterNbSAFloor, maxima.SAFloor);
    Lower(image.RSFilterNbSARoom, maxima.SARoom);
    Lower(image.RSFilterNbDBed, maxima.DBed);
    if (static_cast<std::size_t>(image.Language) >= ControllerLanguages(typeZL).size()) image.Language = kEnglish;
}

int SeparateIdentifier(int chosen, int previous, int other) {
    constexpr int kLast = 9;
    if (chosen != other) return chosen;
    if (chosen > previous) return chosen == kLast ? chosen - 1 : chosen + 1;
    return chosen == 0 ? 1 : chosen - 1;
}

int BeepCodeIndex(int stored, int last) { return stored > last ? last + 1 : stored; }

int BeepCodeValue(int index, int last) { return index > last ? kBeepCodeDisabled : index; }

std::string FilterPreview(const TIOBuffer& image) {
    std::string line = Head("CRITERION__", image.RSFilterNbDCriterion) + Dots(image.RSFilterNbSACriterion);
    if (image.NumberingMode == 1)
        line += Head("fff", image.RSFilterNbDFloor) + Dots(image.RSFilterNbSAFloor) + Head("rrr", image.RSFilterNbDRoom) +
                Dots(image.RSFilterNbSARoom) + Head("bbb", image.RSFilterNbDBed);
    else
        line += image.ExtNumbering == 1 ? "nnnn" : "nnn";
    line += Dots(image.RSFilterNbSABedNumber);
    if (image.LocalizationMode == 1) line += std::string(image.RSFilterPOSDisplayed == 1 ? "POS_" : "") + "xyz";
    return line;
}

}  // namespace wex::rules
