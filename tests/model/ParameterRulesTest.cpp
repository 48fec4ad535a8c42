// The rules of the General, Advanced and pager settings pages over every RS-232 function code a
// configuration can hold, both controller types and both numbering modes.
#include "model/ParameterRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace wex::rules {
namespace {

// What each stored RS-232 function code means to the pages, written out code by code.
struct CodeCase {
    int code;
    int functionIndex;  // the RS-232 function list's item
    int pagerIndex;     // the pager type list's item, when the function shows as "Pager"
    bool night;         // the night deviation may be switched on
    bool identifiers;   // the paging and controller identifiers apply
    bool filter;        // the paging-line filter applies (on a Zorvalink 4)
    bool espa;          // the ESPA options apply (on a Zorvalink 4)
    bool position;      // the position text may be sent
    bool numbersOnly;   // the code allows numbering by number only
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << "code " << c.code; }

constexpr CodeCase kCodes[] = {
    // code, function, pager, night, ids, filter, espa, position, numbers only
    {0, 0, 0, false, false, false, false, false, false},   // none
    {1, 1, 0, false, false, false, false, false, false},   // printer
    {2, 2, 0, false, false, false, false, false, false},   // alarm management software
    {3, 4, 0, true, false, false, false, false, true},     // older
    {4, 4, 0, false, false, false, false, false, true},    // older
    {5, 4, 1, true, true, true, true, true, false},        // ESPA 444 (VTX 318)
    {6, 4, 0, true, false, false, false, false, true},     // older
    {7, 4, 0, true, true, true, true, true, false},        // ESPA 444 (others)
    {8, 3, 0, true, false, true, false, true, false},      // DECT
    {9, 4, 0, true, false, false, false, false, false},    // older
    {10, 4, 0, true, false, false, false, false, false},   // older
    {11, 4, 3, false, false, true, false, false, false},   // DeTeWe
    {12, 4, 2, false, false, false, false, false, false},  // VOXILANE 500
    {13, 4, 0, true, false, false, false, false, false},   // older
    {14, 4, 4, true, false, false, false, false, false},   // POCSAG
};

// One code on one controller type in one numbering mode.
using Setting = std::tuple<CodeCase, int, int>;  // code, controller type, numbering mode

std::string SettingName(const ::testing::TestParamInfo<Setting>& info) {
    const auto& [c, type, numbering] = info.param;
    return "code" + std::to_string(c.code) + "_type" + std::to_string(type) + "_mode" + std::to_string(numbering);
}

class EveryCode : public ::testing::TestWithParam<Setting> {
protected:
    const CodeCase& Code() const { return std::get<0>(GetParam()); }
    int Type() const { return std::get<1>(GetParam()); }
    int Numbering() const { return std::get<2>(GetParam()); }
    TIOBuffer Image() const {
        TIOBuffer image;
        image.RS232Function = static_cast<std::uint8_t>(Code().code);
        image.NumberingMode = static_cast<std::uint8_t>(Numbering());
        return image;
    }
};

TEST_P(EveryCode, ClassifiesTheFunction) {
    const CodeCase& c = Code();
    const bool type4 = Type() == 4;
    EXPECT_EQ(NightSwitchable(c.code), c.night);
    EXPECT_EQ(HasIdentifiers(c.code), c.identifiers);
    EXPECT_EQ(IsFilter(Type(), c.code), type4 && c.filter);
    EXPECT_EQ(IsEspa(Type(), c.code), type4 && c.espa);
    EXPECT_EQ(ShowsPosition(c.code), c.position);
    EXPECT_EQ(ForcesNumbers(c.code), c.numbersOnly);
}

TEST_P(EveryCode, ShowsTheFunctionAndPagerItems) {
    const CodeCase& c = Code();
    EXPECT_EQ(FunctionIndex(c.code), c.functionIndex);
    EXPECT_EQ(PagerIndex(c.code), c.pagerIndex);
    EXPECT_EQ(enabling::PagerType(Image(), Type()), c.functionIndex == kPagerFunction);
}

TEST_P(EveryCode, EnablesEachControlByItsOwnRule) {
    const CodeCase& c = Code();
    const TIOBuffer image = Image();
    const bool type4 = Type() == 4, byRoom = Numbering() == 1;
    EXPECT_EQ(enabling::NightSwitch(image, Type()), c.night);
    EXPECT_EQ(enabling::Identifiers(image, Type()), c.identifiers);
    EXPECT_EQ(enabling::Filter(image, Type()), type4 && c.filter);
    EXPECT_EQ(enabling::RoomFilter(image, Type()), type4 && c.filter && byRoom);
    EXPECT_EQ(enabling::Espa(image, Type()), type4 && c.espa);
    EXPECT_EQ(enabling::DeTeWe(image, Type()), type4 && c.code == 11);
    EXPECT_EQ(enabling::Pocsag(image, Type()), type4 && c.code == 14);
    EXPECT_EQ(enabling::AlarmManagementId(image, Type()), type4 && c.code == 2);
    EXPECT_EQ(enabling::FourDigitRooms(image, Type()), type4 && !byRoom);
    EXPECT_EQ(enabling::FloorRoomAck(image, Type()), type4 && byRoom);
    EXPECT_TRUE(enabling::Always(image, Type()));
    EXPECT_EQ(enabling::Type4(image, Type()), type4);
}

TEST_P(EveryCode, LocalisationEnablesThePositionTextOnlyWhereTheFunctionSendsIt) {
    const bool type4 = Type() == 4;
    for (const int localizing : {0, 1}) {
        TIOBuffer image = Image();
        image.LocalizationMode = static_cast<std::uint8_t>(localizing);
        EXPECT_EQ(enabling::Localization(image, Type()), type4 && localizing == 1) << localizing;
        EXPECT_EQ(enabling::PositionText(image, Type()), type4 && localizing == 1 && Code().position) << localizing;
    }
}

TEST_P(EveryCode, ApplyParameterRulesAdjustsOnlyWhatTheFunctionAndTypeExclude) {
    const CodeCase& c = Code();
    TIOBuffer image = Image();
    image.NightMode = 1;
    image.ExtNumbering = 1;
    ApplyParameterRules(image, Type());
    EXPECT_EQ(image.NumberingMode, c.numbersOnly ? 0 : Numbering());
    EXPECT_EQ(image.NightMode, c.night ? 1 : 0);
    EXPECT_EQ(image.ExtNumbering, Type() == 3 ? 0 : 1);
    EXPECT_EQ(image.RS232Function, c.code);
}

TEST_P(EveryCode, LowersTheFilterFieldsOnlyForDectWithLocalisation) {
    const CodeCase& c = Code();
    for (const int localizing : {0, 1}) {
        TIOBuffer image = Image();
        image.LocalizationMode = static_cast<std::uint8_t>(localizing);
        image.RSFilterNbSAFloor = 3;
        image.RSFilterNbSARoom = 2;
        image.RSFilterNbDBed = 3;
        const bool narrowed = localizing == 1 && c.code == 8;
        const FilterMaxima maxima = FilterBoundaries(image);
        EXPECT_EQ(maxima.SAFloor, narrowed ? 1 : 3) << localizing;
        EXPECT_EQ(maxima.SARoom, narrowed ? 2 : 1) << localizing;
        EXPECT_EQ(maxima.DBed, narrowed ? 1 : 3) << localizing;
        ApplyParameterRules(image, Type());
        EXPECT_EQ(image.RSFilterNbSAFloor, narrowed ? 1 : 3) << localizing;
        EXPECT_EQ(image.RSFilterNbSARoom, narrowed ? 2 : 1) << localizing;
        EXPECT_EQ(image.RSFilterNbDBed, narrowed ? 1 : 3) << localizing;
    }
}

INSTANTIATE_TEST_SUITE_P(ParameterRules, EveryCode,
                         ::testing::Combine(::testing::ValuesIn(kCodes), ::testing::Values(3, 4),
                                            ::testing::Values(0, 1)),
                         SettingName);

TEST(ParameterRules, ListItemsEncodeTheirCodes) {
    const int functionCodes[] = {0, 1, 2, 8, 7};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(FunctionCode(index), functionCodes[index]) << index;
    const int pagerCodes[] = {7, 5, 12, 11, 14};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(PagerCode(index), pagerCodes[index]) << index;
        EXPECT_EQ(PagerIndex(PagerCode(index)), index) << index;
    }
    EXPECT_EQ(PagerCount(3), 4);  // no POCSAG on a Zorvalink 3
    EXPECT_EQ(PagerCount(4), 5);
}

TEST(ParameterRules, ControllerLanguagesFollowTheType) {
    EXPECT_EQ(ControllerLanguages(3).size(), 6U);
    EXPECT_STREQ(ControllerLanguages(3)[3], "English");
    ASSERT_EQ(ControllerLanguages(4).size(), 7U);
    EXPECT_STREQ(ControllerLanguages(4)[3], "English USA");
    EXPECT_STREQ(ControllerLanguages(4)[6], "English UK");
    EXPECT_TRUE(ControllerLanguages(5).empty());
}

TEST(ParameterRules, ALanguageTheListLacksBecomesEnglish) {
    const std::tuple<int, int, int> cases[] = {
        // type, stored, shown
        {3, 5, 5}, {3, 6, 3}, {4, 6, 6}, {4, 7, 3}, {4, 200, 3},
    };
    for (const auto& [type, stored, shown] : cases) {
        TIOBuffer image;
        image.Language = static_cast<std::uint8_t>(stored);
        ApplyParameterRules(image, type);
        EXPECT_EQ(image.Language, shown) << "type " << type << " language " << stored;
    }
}

TEST(ParameterRules, LocalAckEnablesTheAccessCodeButton) {
    TIOBuffer image;
    for (const int quit : {0, 1}) {
        image.QuitEnabled = static_cast<std::uint8_t>(quit);
        for (const int type : {3, 4}) EXPECT_EQ(enabling::LocalAck(image, type), quit == 1) << quit << " " << type;
    }
}

// Every stored value of a beep code and the item it shows, and the value each item stores.
TEST(ParameterRules, BeepCodesShowTheDisabledItemForEveryValueAboveTheLast) {
    for (const int last : {kHelpBeepsLast, kAckBeepsLast}) {
        for (int stored = 0; stored <= 255; ++stored)
            EXPECT_EQ(BeepCodeIndex(stored, last), stored <= last ? stored : last + 1) << last << " " << stored;
        for (int index = 0; index <= last; ++index) EXPECT_EQ(BeepCodeValue(index, last), index) << last;
        EXPECT_EQ(BeepCodeValue(last + 1, last), 99) << last;
    }
    EXPECT_EQ(kHelpBeepsLast, 9);
    EXPECT_EQ(kAckBeepsLast, 10);
}

TEST(ParameterRules, IdentifiersNeverAgree) {
    const std::tuple<int, int, int, int> cases[] = {
        // chosen, previous, other, stored
        {4, 3, 5, 4}, {5, 4, 5, 6}, {5, 6, 5, 4}, {9, 8, 9, 8}, {0, 1, 0, 1}, {3, 3, 3, 2},
    };
    for (const auto& [chosen, previous, other, stored] : cases)
        EXPECT_EQ(SeparateIdentifier(chosen, previous, other), stored) << chosen << " " << previous << " " << other;
}

// The filter's fields in image order, and the paging line they leave.
struct PreviewCase {
    int criterion, criterionSpaces, numbering, extNumbering, floor, floorSpaces, room, roomSpaces, bed, bedSpaces,
        localization, position;
    const char* line;
};

TEST(ParameterRules, FilterPreviewBuildsOnePagingLine) {
    const PreviewCase cases[] = {
        {7, 1, 1, 0, 3, 0, 3, 1, 2, 0, 0, 0, "CRITERI.fffrrr.bb"},
        {0, 0, 1, 0, 1, 3, 2, 1, 3, 0, 0, 0, "f...rr.bbb"},
        {11, 1, 0, 1, 3, 3, 3, 1, 3, 2, 1, 1, "CRITERION__.nnnn..POS_xyz"},
        {11, 0, 0, 0, 3, 3, 3, 1, 3, 2, 1, 0, "CRITERION__nnn..xyz"},
        {2, 9, 0, 0, 0, 0, 0, 0, 0, 9, 0, 1, "CR.........nnn........."},
    };
    for (const PreviewCase& c : cases) {
        TIOBuffer image;
        image.RSFilterNbDCriterion = static_cast<std::uint8_t>(c.criterion);
        image.RSFilterNbSACriterion = static_cast<std::uint8_t>(c.criterionSpaces);
        image.NumberingMode = static_cast<std::uint8_t>(c.numbering);
        image.ExtNumbering = static_cast<std::uint8_t>(c.extNumbering);
        image.RSFilterNbDFloor = static_cast<std::uint8_t>(c.floor);
        image.RSFilterNbSAFloor = static_cast<std::uint8_t>(c.floorSpaces);
        image.RSFilterNbDRoom = static_cast<std::uint8_t>(c.room);
        image.RSFilterNbSARoom = static_cast<std::uint8_t>(c.roomSpaces);
        image.RSFilterNbDBed = static_cast<std::uint8_t>(c.bed);
        image.RSFilterNbSABedNumber = static_cast<std::uint8_t>(c.bedSpaces);
        image.LocalizationMode = static_cast<std::uint8_t>(c.localization);
        image.RSFilterPOSDisplayed = static_cast<std::uint8_t>(c.position);
        EXPECT_EQ(FilterPreview(image), c.line);
    }
}

}  // namespace
}  // namespace wex::rules
