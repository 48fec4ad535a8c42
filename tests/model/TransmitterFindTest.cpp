// Finding entries by what the grid shows of them, in each numbering mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TransmitterFind.h"
#include "tests/support/TransmitterEntry.h"

namespace wex {
namespace {

using test::Entry;

// 1: K52/K54 5 (H1L2) at floor 1 room 12 bed 3 group 2; 2: fire 12 at floor 2 room 5 bed 1
// group 12; 3: R27 5 without a location; 4: empty, with a location; 5: code 100 all at 0;
// 301: K52/K54 5, beyond 300 shown rows.
TIOBuffer Site(int numberingMode, int extNumbering) {
    TIOBuffer image;
    image.ResetImage(3);
    image.NumberingMode = static_cast<std::uint8_t>(numberingMode);
    image.ExtNumbering = static_cast<std::uint8_t>(extNumbering);
    image.Transmitter(1) = Entry(5, 1, 12, 23, "0012");
    image.Transmitter(2) = Entry(6561 + 12, 2, 5, 121, "00A1");
    image.Transmitter(3) = Entry(13122 + 5, 255, 12, 255);
    image.Transmitter(4) = Entry(-1, 12, 12, 12, "0012");
    image.Transmitter(5) = Entry(100, 0, 0, 0, "1E03");
    image.Transmitter(301) = Entry(5, 1, 1, 1);
    return image;
}

struct FindCase {
    const char* name;
    int numberingMode, extNumbering;
    const char* query;
    FindColumn column;
    std::vector<int> found;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class TransmitterFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(TransmitterFind, FindsTheEntriesThatShowTheQuery) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindTransmitters(Site(c.numberingMode, c.extNumbering), c.query, c.column, 300), c.found);
}

using enum FindColumn;
INSTANTIATE_TEST_SUITE_P(
    Cases, TransmitterFind,
    ::testing::Values(
        FindCase{"AnyColumnCodesOfEveryTypeAndARoom", 1, 0, "5", Any, {1, 2, 3}},
        FindCase{"CodeColumnOnly", 1, 0, "5", Code, {1, 3}},
        FindCase{"SwitchNotationAnyCaseAndOrder", 1, 0, "l2h1", Any, {1}},
        FindCase{"NoSwitchNotationForR27", 1, 0, "H1L2", Code, {1}},
        FindCase{"FireCodeWithoutItsOffsetAndAGroup", 1, 0, "12", Any, {1, 2}},
        FindCase{"RoomColumnSkipsAnEntryWithoutFloorAndAnEmptyOne", 1, 0, "12", Room, {1}},
        FindCase{"FloorZero", 1, 0, "0", Floor, {5}},
        FindCase{"Bed", 1, 0, "3", Bed, {1}},
        FindCase{"PagingGroupBlanksAside", 1, 0, " 2 ", PagingGroup, {1}},
        FindCase{"NothingMatches", 1, 0, "abc", Any, {}},
        FindCase{"EmptyQuery", 1, 0, "", Any, {}},
        FindCase{"NumberModeHidesRoomAndBed", 0, 0, "12", Room, {}},
        FindCase{"NumberModeFloorIsTheNumber", 0, 0, "2", Floor, {2}},
        FindCase{"ExtNumberNotShownNotFound", 0, 0, "0012", ExtNumber, {}},
        FindCase{"ExtNumberAsStored", 0, 1, "12", ExtNumber, {1}},
        FindCase{"ExtNumberCaseAside", 0, 1, "00a1", Any, {2}},
        FindCase{"ExtNumberAsTextNotAsNumber", 0, 1, "1000", Any, {}},
        FindCase{"ExtNumberTakesTheFloorsPlace", 0, 1, "1", Floor, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TransmitterFind, RowsBeyondThoseShownAreNotLookedIn) {
    EXPECT_EQ(FindTransmitters(Site(1, 0), "5", FindColumn::Code, 500), (std::vector<int>{1, 3, 301}));
}

TEST(TransmitterFind, AckTransmittersByCodeWhileSwitchedOn) {
    TIOBuffer image = Site(1, 0);
    image.QuitTransmitters.fill(kEmptyCode);
    image.QuitTransmitters[2] = 5;
    image.QuitTransmitters[9] = 50;
    image.TeleQuitEnabled = 1;
    EXPECT_EQ(FindAckTransmitters(image, "5"), std::vector<int>{3});
    EXPECT_EQ(FindAckTransmitters(image, "H1L2"), std::vector<int>{3});
    EXPECT_EQ(FindAckTransmitters(image, "-1"), std::vector<int>{});
    image.TeleQuitEnabled = 0;
    EXPECT_EQ(FindAckTransmitters(image, "5"), std::vector<int>{});
}

}  // namespace
}  // namespace wex
