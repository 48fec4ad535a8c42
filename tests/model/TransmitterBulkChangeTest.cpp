// One field set for many entries: the ranges of the transmitter dialog, the codes it refuses, and
// nothing changed but the field asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TransmitterBulkChange.h"
#include "tests/support/TransmitterEntry.h"

namespace wex {
namespace {

using test::Entry;

// 1: bed 3 group 2; 2: no bed nor group; 3: empty; 4 and 6 share code 40; 7 has the code of
// acknowledgement transmitter 2; 8 and 9 share code 0, which is no duplicate.
TIOBuffer Site() {
    TIOBuffer image;
    image.ResetImage(3);
    image.Transmitter(1) = Entry(10, 1, 1, 23);
    image.Transmitter(2) = Entry(6561 + 20, 2, 2, 255);
    image.Transmitter(3) = Entry(-1, 255, 255, 255);
    image.Transmitter(4) = Entry(40, 4, 4, 4);
    image.Transmitter(6) = Entry(40, 6, 6, 6);
    image.Transmitter(7) = Entry(70, 7, 7, 7);
    image.Transmitter(8) = Entry(0, 8, 8, 8);
    image.Transmitter(9) = Entry(0, 9, 9, 9);
    image.QuitTransmitters.fill(kEmptyCode);
    image.QuitTransmitters[1] = 70;
    image.TeleQuitEnabled = 1;
    return image;
}

struct Field {
    int entry;
    int floor, room, pagerBed;
};

struct ChangeCase {
    const char* name;
    std::vector<int> rows;
    BulkChange change;
    std::vector<Field> after;  // the entries changed, every other one as it was
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class BulkChangeApplies : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(BulkChangeApplies, SetsTheFieldOfTheUsedEntriesOnly) {
    const ChangeCase& c = GetParam();
    TIOBuffer image = Site();
    ASSERT_EQ(CheckBulkChange(image, c.rows, c.change), std::vector<BulkRefusal>{});
    ApplyBulkChange(image, c.rows, c.change);
    TIOBuffer expected = Site();
    for (const Field& f : c.after) {
        TransmitterRecord& t = expected.Transmitter(f.entry);
        t.Floor = f.floor, t.Room = f.room, t.PagerBed = f.pagerBed;
    }
    for (int k = 1; k <= kTransmitterCount; ++k) ASSERT_EQ(image.Transmitter(k), expected.Transmitter(k)) << "entry " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulkChangeApplies,
    ::testing::Values(
        ChangeCase{"FloorSkipsTheEmptyEntry", {1, 2, 3}, {BulkField::Floor, 254}, {{1, 254, 1, 23}, {2, 254, 2, 255}}},
        ChangeCase{"BedKeepsTheGroupAndStartsAnUnsetOneAtZero", {1, 2}, {BulkField::Bed, 7}, {{1, 1, 1, 27}, {2, 2, 2, 7}}},
        ChangeCase{"GroupKeepsTheBed", {1, 2}, {BulkField::PagingGroup, 24}, {{1, 1, 1, 243}, {2, 2, 2, 240}}},
        ChangeCase{"RoomZero", {2}, {BulkField::Room, 0}, {{2, 2, 0, 255}}},
        ChangeCase{"RunningRoomsInTableOrderWhateverTheSelectionOrder",
                   {9, 3, 2, 1},
                   {BulkField::RunningRoom, 10, 2},
                   {{1, 1, 10, 23}, {2, 2, 12, 255}, {9, 9, 14, 9}}},
        ChangeCase{"RunningRoomsDownToZero", {1, 2}, {BulkField::RunningRoom, 1, -1}, {{1, 1, 1, 23}, {2, 2, 0, 255}}},
        ChangeCase{"RunningRoomsUpTo254", {1, 2}, {BulkField::RunningRoom, 250, 4}, {{1, 1, 250, 23}, {2, 2, 254, 255}}},
        ChangeCase{"RunningNumbersWriteTheFloorOnly",
                   {9, 3, 2, 1},
                   {BulkField::RunningNumber, 100, 5},
                   {{1, 100, 1, 23}, {2, 105, 2, 255}, {9, 110, 9, 9}}},
        ChangeCase{"CodeZeroSharedIsNoDuplicate", {8, 9}, {BulkField::Floor, 3}, {{8, 3, 8, 8}, {9, 3, 9, 9}}},
        ChangeCase{"OnlyEmptyEntriesChangeNothing", {3, 5}, {BulkField::Floor, 3}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefusalCase {
    const char* name;
    std::vector<int> rows;
    BulkChange change;
    std::vector<BulkRefusal> refusals;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class BulkChangeRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BulkChangeRefuses, NamesEveryEntryItWouldBreak) {
    const RefusalCase& c = GetParam();
    EXPECT_EQ(CheckBulkChange(Site(), c.rows, c.change), c.refusals);
}

using R = BulkRefusal;
INSTANTIATE_TEST_SUITE_P(
    Cases, BulkChangeRefuses,
    ::testing::Values(
        RefusalCase{"RunningRoomPast254", {1, 2}, {BulkField::RunningRoom, 250, 5}, {{2, R::ValueRange, 255, 254}}},
        RefusalCase{"RunningRoomBelowZero", {1, 2, 4}, {BulkField::RunningRoom, 1, -1}, {{4, R::ValueRange, -1, 254}, {4, R::CodeShared, 6, 0}}},
        RefusalCase{"RunningNumberPast254", {1, 2}, {BulkField::RunningNumber, 254, 1}, {{2, R::ValueRange, 255, 254}}},
        RefusalCase{"BedAbove9", {1}, {BulkField::Bed, 10}, {{1, R::ValueRange, 10, 9}}},
        RefusalCase{"GroupAbove24", {1}, {BulkField::PagingGroup, 25}, {{1, R::ValueRange, 25, 24}}},
        RefusalCase{"FloorAbove254", {1}, {BulkField::Floor, 255}, {{1, R::ValueRange, 255, 254}}},
        RefusalCase{"SharedCodeNamesTheOther", {1, 4, 6}, {BulkField::Floor, 1}, {{4, R::CodeShared, 6, 0}, {6, R::CodeShared, 4, 0}}},
        RefusalCase{"CodeOfAnAckTransmitter", {7}, {BulkField::Room, 1}, {{7, R::CodeSharedAck, 2, 0}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Whatever the numbering, only the fields the transmitter dialog shows for it are offered.
TEST(BulkChange, OffersTheFieldsOfTheNumbering) {
    using enum BulkField;
    const struct {
        int numberingMode, extNumbering;
        std::vector<BulkField> offered;
    } cases[] = {
        {1, 0, {Floor, Room, Bed, PagingGroup, RunningRoom}},
        {1, 1, {Floor, Room, Bed, PagingGroup, RunningRoom}},
        {0, 0, {Floor, PagingGroup, RunningNumber}},
        {0, 1, {PagingGroup}},
    };
    for (const auto& c : cases) {
        TIOBuffer image = Site();
        image.NumberingMode = static_cast<std::uint8_t>(c.numberingMode);
        image.ExtNumbering = static_cast<std::uint8_t>(c.extNumbering);
        EXPECT_EQ(OfferedFields(image), c.offered) << "mode " << c.numberingMode << " extended " << c.extNumbering;
    }
}

TEST(BulkChange, AnAckCodeIsSharedOnlyWhileAckTransmittersAreOn) {
    TIOBuffer image = Site();
    image.TeleQuitEnabled = 0;
    EXPECT_EQ(CheckBulkChange(image, {7}, {BulkField::Room, 1}), std::vector<BulkRefusal>{});
}

}  // namespace
}  // namespace wex
