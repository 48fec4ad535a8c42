// The rules over the entries of the tables at their ends and next to them: the first and last
// rows of the transmitter table (and of the rows a grid shows), the first and last acknowledgement
// transmitters, and the edges of every IDCode range.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/RadioCode.h"
#include "model/TableOps.h"
#include "tests/support/TransmitterEntry.h"

namespace wex {
namespace {

constexpr int kRows[] = {1, 2, 3, 250, 298, 299, 300, 301, 498, 499, 500};

// Entry k holds code k in every field, so a table reads back as the rows its entries came from
// (0 for an empty entry).
TIOBuffer MarkedTable() {
    TIOBuffer image;
    image.ResetImage(0);
    for (int k = 1; k <= kTransmitterCount; ++k) {
        TransmitterRecord& t = image.Transmitter(k);
        t.IDCode = static_cast<std::int16_t>(k);
        t.Floor = t.Room = t.PagerBed = k;
        t.ExtNumber.Assign(std::to_string(k % 10000));
    }
    return image;
}

std::vector<int> Origins(const TIOBuffer& image) {
    std::vector<int> rows;
    for (int k = 1; k <= kTransmitterCount; ++k) {
        const TransmitterRecord& t = image.Transmitter(k);
        if (!t.Used()) {
            const bool empty = t.Floor == kNotSet && t.Room == kNotSet && t.PagerBed == kNotSet && t.ExtNumber.Bytes() == "    ";
            rows.push_back(empty ? 0 : -1);
            continue;
        }
        const bool whole = t.Floor == t.IDCode && t.Room == t.IDCode && t.PagerBed == t.IDCode &&
                           t.ExtNumber.Bytes() == std::to_string(t.IDCode);
        rows.push_back(whole ? t.IDCode : -1);  // -1: an entry torn apart
    }
    return rows;
}

std::vector<int> Identity() {
    std::vector<int> rows;
    for (int k = 1; k <= kTransmitterCount; ++k) rows.push_back(k);
    return rows;
}

std::string Trace(const char* what, int a, int b) { return std::string(what) + " " + std::to_string(a) + ", " + std::to_string(b); }

// An empty entry opens at the row; the rows below it move down one as far as the last shown row,
// whose entry is lost; rows after it stay.
TEST(TableBoundaries, InsertAtEveryEdgeOfTheShownRows) {
    for (const int last : {300, 500})
        for (const int row : kRows) {
            if (row > last) continue;
            SCOPED_TRACE(Trace("insert at row, last row", row, last));
            std::vector<int> expected = Identity();
            expected.erase(expected.begin() + (last - 1));
            expected.insert(expected.begin() + (row - 1), 0);
            TIOBuffer image = MarkedTable();
            InsertTransmitter(image, row, last);
            EXPECT_EQ(Origins(image), expected);
        }
    for (const int row : {0, 501}) {
        TIOBuffer image = MarkedTable();
        InsertTransmitter(image, row);
        EXPECT_EQ(Origins(image), Identity()) << "insert at row " << row;
    }
}

// Insert is offered on a shown row while the last shown row is empty.
TEST(TableBoundaries, InsertIsOfferedOnlyWhereNothingIsPushedOut) {
    for (const int last : {1, 300, 500})
        for (const bool lastEmpty : {true, false})
            for (const int row : {0, 1, 2, last - 1, last, last + 1}) {
                SCOPED_TRACE(Trace("row, last row", row, last) + (lastEmpty ? ", last empty" : ", last used"));
                TIOBuffer image = MarkedTable();
                if (lastEmpty) image.Transmitter(last).Clear();
                EXPECT_EQ(CanInsert(image, row, last), lastEmpty && row >= 1 && row <= last);
            }
}

TEST(TableBoundaries, MoveBetweenEveryPairOfEdgeRows) {
    for (const int from : kRows)
        for (const int to : kRows) {
            SCOPED_TRACE(Trace("move from, to", from, to));
            std::vector<int> expected = Identity();
            expected.erase(expected.begin() + (from - 1));
            expected.insert(expected.begin() + (to - 1), from);
            TIOBuffer image = MarkedTable();
            MoveTransmitter(image, from, to);
            EXPECT_EQ(Origins(image), expected);
        }
}

TEST(TableBoundaries, CompactWithUsedEntriesAtTheEnds) {
    const std::vector<std::vector<int>> cases = {
        {}, {1}, {500}, {1, 500}, {2, 499}, {499, 500}, {1, 2}, {300, 301}, Identity(),
    };
    for (const std::vector<int>& used : cases) {
        SCOPED_TRACE(::testing::PrintToString(used.size() < 10 ? used : std::vector<int>{}));
        TIOBuffer image = MarkedTable();
        for (int k = 1; k <= kTransmitterCount; ++k)
            if (std::find(used.begin(), used.end(), k) == used.end()) image.Transmitter(k).Clear();
        std::vector<int> expected = used;
        expected.resize(kTransmitterCount, 0);
        EXPECT_EQ(CompactTransmitters(image), static_cast<int>(used.size()));
        EXPECT_EQ(Origins(image), expected);
    }
}

// Entries with distinct keys, listed in the order the sort must give, placed into the table
// back to front among empty entries.
struct SortCase {
    const char* sort;
    void (*run)(TIOBuffer&);
    std::vector<TransmitterRecord> ordered;
};

using test::Entry;

TEST(TableBoundaries, SortKeysAtTheEdgesOfEachField) {
    const SortCase cases[] = {
        // Floor x 1,000,000 + room x 1,000 + bed digit (255 reads as bed 5); an empty entry keys as 255,255,005.
        {"number", SortByNumber,
         {Entry(1, 0, 0, 0), Entry(2, 0, 0, 255), Entry(3, 0, 0, 9), Entry(4, 0, 1, 240), Entry(5, 0, 254, 0),
          Entry(6, 0, 255, 0), Entry(7, 1, 0, 249), Entry(8, 254, 254, 9), Entry(9, 254, 255, 255), Entry(10, 255, 0, 0),
          Entry(11, 255, 254, 249), Entry(12, 255, 255, 4)}},
        // Group x 1,000,000 + floor x 1,000 + room; an empty entry keys as 25,255,255.
        {"group", SortByGroup,
         {Entry(1, 0, 0, 0), Entry(2, 0, 1, 9), Entry(3, 0, 254, 10), Entry(4, 1, 0, 19), Entry(5, 254, 254, 20),
          Entry(6, 0, 0, 249), Entry(7, 255, 255, 249), Entry(8, 0, 0, 250), Entry(9, 254, 254, 255),
          Entry(10, 255, 254, 255)}},
        // IDCode as unsigned: every range's edges, then the values beyond them, then empty entries.
        {"code", SortByCode,
         {Entry(0, 5, 5, 5), Entry(1, 5, 5, 5), Entry(6560, 5, 5, 5), Entry(6561, 5, 5, 5), Entry(13121, 5, 5, 5),
          Entry(13122, 5, 5, 5), Entry(17217, 5, 5, 5), Entry(17218, 5, 5, 5), Entry(32767, 5, 5, 5),
          Entry(-32768, 5, 5, 5), Entry(-2, 5, 5, 5)}},
    };
    for (const SortCase& c : cases) {
        for (const int offset : {0, 250, 500 - static_cast<int>(c.ordered.size())}) {
            SCOPED_TRACE(std::string(c.sort) + ", entries from row " + std::to_string(offset + 1));
            TIOBuffer image;
            image.ResetImage(0);
            for (std::size_t i = 0; i < c.ordered.size(); ++i)
                image.Transmitter(offset + static_cast<int>(c.ordered.size() - i)) = c.ordered[i];
            c.run(image);
            for (std::size_t i = 0; i < c.ordered.size(); ++i)
                EXPECT_EQ(image.Transmitter(static_cast<int>(i) + 1), c.ordered[i]) << "row " << i + 1;
            for (int k = static_cast<int>(c.ordered.size()) + 1; k <= kTransmitterCount; ++k)
                ASSERT_FALSE(image.Transmitter(k).Used()) << "row " << k;
        }
    }
}

TEST(TableBoundaries, IDCodeRangesAtTheirEdges) {
    const struct {
        int idCode;
        std::optional<TypedCode> typed;
    } cases[] = {
        {-32768, std::nullopt}, {-2, std::nullopt},         {-1, std::nullopt},
        {0, TypedCode{0, 0}},   {1, TypedCode{0, 1}},       {6560, TypedCode{0, 6560}},
        {6561, TypedCode{1, 0}}, {6562, TypedCode{1, 1}},   {13121, TypedCode{1, 6560}},
        {13122, TypedCode{2, 0}}, {13123, TypedCode{2, 1}}, {17217, TypedCode{2, 4095}},
        {17218, std::nullopt},  {32767, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TransmitterType(static_cast<std::int16_t>(c.idCode)), c.typed) << c.idCode;
}

// The duplicate lookup over the first and last rows of both tables and the edges of every range.
TEST(TableBoundaries, DuplicateCodesAtTheEndsOfBothTables) {
    const std::optional<int> none;
    struct Case {
        const char* what;
        void (*fill)(TIOBuffer&);
        int code, ownNumber;
        std::optional<int> type;
        int result;       // acknowledgement transmitters switched on
        int withoutAcks;  // TeleQuitEnabled 0 or 2
    };
    const Case cases[] = {
        {"first transmitter", [](TIOBuffer& b) { b.Transmitter(1).IDCode = 7; }, 7, 500, kTypeK52, 1, 1},
        {"last transmitter", [](TIOBuffer& b) { b.Transmitter(500).IDCode = 7; }, 7, 1, kTypeK52, 500, 500},
        {"last transmitter editing itself", [](TIOBuffer& b) { b.Transmitter(500).IDCode = 7; }, 7, 500, kTypeK52, 0, 0},
        {"first transmitter editing itself", [](TIOBuffer& b) { b.Transmitter(1).IDCode = 7; }, 7, 1, kTypeK52, 0, 0},
        {"first and last", [](TIOBuffer& b) { b.Transmitter(1).IDCode = b.Transmitter(500).IDCode = 7; }, 7, 2, kTypeK52, 500, 500},
        {"first and last, the last editing", [](TIOBuffer& b) { b.Transmitter(1).IDCode = b.Transmitter(500).IDCode = 7; }, 7, 500, kTypeK52, 1, 1},
        {"first acknowledgement", [](TIOBuffer& b) { b.QuitTransmitters[0] = 7; }, 7, 1, kTypeK52, 501, 0},
        {"last acknowledgement", [](TIOBuffer& b) { b.QuitTransmitters[31] = 7; }, 7, 1, kTypeK52, 532, 0},
        {"last acknowledgement editing itself", [](TIOBuffer& b) { b.QuitTransmitters[31] = 7; }, 7, 532, none, 0, 0},
        {"first acknowledgement editing itself", [](TIOBuffer& b) { b.QuitTransmitters[0] = 7; }, 7, 501, none, 0, 0},
        {"first acknowledgement seen from the last", [](TIOBuffer& b) { b.QuitTransmitters[0] = 7; }, 7, 532, none, 501, 0},
        {"acknowledgement over the last transmitter",
         [](TIOBuffer& b) { b.QuitTransmitters[0] = 7; b.Transmitter(500).IDCode = 7; }, 7, 1, kTypeK52, 501, 500},
        {"acknowledgement seen as transmitter 500 editing",
         [](TIOBuffer& b) { b.QuitTransmitters[0] = 7; }, 7, 500, kTypeK52, 501, 0},
        {"highest K52 code", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 6560; }, 6560, 1, kTypeK52, 3, 3},
        {"lowest fire code is no K52", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 6561; }, 6560, 1, kTypeK52, 0, 0},
        {"fire code 1", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 6562; }, 1, 1, kTypeFire, 3, 3},
        {"fire code 1 is no K52 1", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 6562; }, 1, 1, none, 0, 0},
        {"highest fire code", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 13121; }, 6560, 1, kTypeFire, 3, 3},
        {"lowest R27 code is no fire", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 13122; }, 6560, 1, kTypeFire, 0, 0},
        {"R27 code 1", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 13123; }, 1, 1, kTypeR27, 3, 3},
        {"highest R27 code", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 17217; }, 4095, 1, kTypeR27, 3, 3},
        {"past the R27 codes", [](TIOBuffer& b) { b.Transmitter(3).IDCode = 17218; }, 4096, 1, kTypeR27, 0, 0},
        {"code 0 of the first transmitter", [](TIOBuffer& b) { b.Transmitter(1).IDCode = 0; }, 0, 2, kTypeK52, 0, 0},
        {"R27 code 0", [](TIOBuffer& b) { b.Transmitter(1).IDCode = 13122; }, 0, 2, kTypeR27, 0, 0},
        {"acknowledgement code 0", [](TIOBuffer& b) { b.QuitTransmitters[31] = 0; }, 0, 1, none, 0, 0},
        {"acknowledgement as fire", [](TIOBuffer& b) { b.QuitTransmitters[31] = 7; }, 7, 1, kTypeFire, 0, 0},
        {"acknowledgement as R27", [](TIOBuffer& b) { b.QuitTransmitters[31] = 7; }, 7, 1, kTypeR27, 0, 0},
    };
    for (const int teleQuit : {0, 1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", acknowledgement transmitters " + std::to_string(teleQuit));
            TIOBuffer image;
            image.ResetImage(0);
            image.TeleQuitEnabled = static_cast<std::uint8_t>(teleQuit);
            c.fill(image);
            EXPECT_EQ(FindDuplicateCode(image, c.code, c.ownNumber, c.type), teleQuit == 1 ? c.result : c.withoutAcks);
        }
    }
}

}  // namespace
}  // namespace wex
