#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/TableOps.h"

namespace wex {
namespace {

TransmitterRecord Entry(std::int16_t id, int floor, int room, int pagerBed) {
    TransmitterRecord t;
    t.Clear();
    t.IDCode = id;
    t.Floor = floor;
    t.Room = room;
    t.PagerBed = pagerBed;
    return t;
}

TransmitterRecord Empty() { return Entry(kEmptyCode, kNotSet, kNotSet, kNotSet); }

// An entry whose every field tells which row it came from.
TransmitterRecord Marked(int row) {
    TransmitterRecord t = Entry(static_cast<std::int16_t>(row), row + 1, row + 2, row + 3);
    t.ExtNumber.Assign(std::to_string(row));
    return t;
}

TIOBuffer EmptyTable() {
    TIOBuffer image;
    image.ResetImage(0);
    return image;
}

TIOBuffer MarkedTable() {
    TIOBuffer image = EmptyTable();
    for (int k = 1; k <= kTransmitterCount; ++k) image.Transmitter(k) = Marked(k);
    return image;
}

TEST(TableOps, CompactKeepsOrderEmptiesTheRestAndIsIdempotent) {
    TIOBuffer image = EmptyTable();
    image.Transmitter(3) = Marked(3);
    image.Transmitter(7) = Marked(7);
    image.Transmitter(5) = Entry(kEmptyCode, 1, 2, 3);  // empty despite its fields
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(CompactTransmitters(image), 2);
        EXPECT_EQ(image.Transmitter(1), Marked(3));
        EXPECT_EQ(image.Transmitter(2), Marked(7));
        for (int k = 3; k <= kTransmitterCount; ++k) ASSERT_EQ(image.Transmitter(k), Empty()) << k;
    }
}

TEST(TableOps, CompactOfAFullTableChangesNothing) {
    TIOBuffer image = MarkedTable();
    const TIOBuffer before = image;
    EXPECT_EQ(CompactTransmitters(image), kTransmitterCount);
    EXPECT_EQ(image, before);
}

struct PairCase {
    const char* name;
    void (*sort)(TIOBuffer&);
    TransmitterRecord first;   // expected at row 1 after the sort
    TransmitterRecord second;  // expected at row 2; starts at row 1
};

TEST(TableOps, SortsOrderPairsByTheirKeys) {
    const PairCase cases[] = {
        {"number: only the bed digit of PagerBed counts", SortByNumber, Entry(1, 1, 2, 123), Entry(2, 1, 2, 4)},
        {"number: floor before room", SortByNumber, Entry(1, 1, 254, 9), Entry(2, 2, 0, 0)},
        {"number: floor 2148 wraps below floor 0", SortByNumber, Entry(1, 2148, 0, 0), Entry(2, 0, 0, 0)},
        {"number: a set entry before an empty one", SortByNumber, Entry(1, 254, 254, 9), Empty()},
        {"group: group 0 floor 9 before group 1 floor 0", SortByGroup, Entry(1, 9, 0, 0), Entry(2, 0, 0, 10)},
        {"group: floor before room", SortByGroup, Entry(1, 1, 254, 0), Entry(2, 2, 0, 0)},
        {"group: PagerBed 255 sorts as group 25", SortByGroup, Entry(1, 254, 254, 249), Entry(2, 0, 0, 255)},
        {"code: K52 5 before fire 0", SortByCode, Entry(5, 0, 0, 0), Entry(6561, 0, 0, 0)},
        {"code: R27 before an empty entry", SortByCode, Entry(17217, 0, 0, 0), Empty()},
        {"code: R27 before an out-of-range code", SortByCode, Entry(17217, 0, 0, 0), Entry(-2, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIOBuffer image = EmptyTable();
        image.Transmitter(1) = c.second;
        image.Transmitter(2) = c.first;
        c.sort(image);
        EXPECT_EQ(image.Transmitter(1), c.first);
        EXPECT_EQ(image.Transmitter(2), c.second);
    }
}

TEST(TableOps, UsedEntryWithUnsetFieldsSortsAmongTheEmptyOnes) {
    for (auto sort : {SortByNumber, SortByGroup}) {
        TIOBuffer image = EmptyTable();
        const TransmitterRecord unset = Entry(7, kNotSet, kNotSet, kNotSet);
        image.Transmitter(1) = unset;
        image.Transmitter(500) = Entry(8, 254, 254, 249);
        sort(image);
        EXPECT_EQ(image.Transmitter(1).IDCode, 8);
        EXPECT_EQ(std::count(image.Transmitters.begin(), image.Transmitters.end(), unset), 1);
    }
}

// The keys written out independently of the library, for the randomized check.
std::int64_t NumberKey(const TransmitterRecord& t) {
    return t.Used() ? t.PagerBed % 10 + t.Floor * 1'000'000LL + t.Room * 1'000LL : 255'255'005;
}
std::int64_t CodeKey(const TransmitterRecord& t) { return static_cast<std::uint16_t>(t.IDCode); }
std::int64_t GroupKey(const TransmitterRecord& t) {
    return t.Used() ? t.PagerBed / 10 * 1'000'000LL + t.Floor * 1'000LL + t.Room : 25'255'255;
}

TIOBuffer RandomTable(std::mt19937& rng) {
    auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    TIOBuffer image = EmptyTable();
    for (auto& t : image.Transmitters) {
        const bool used = pick(0, 3) != 0;
        // Few distinct values, so equal keys and equal fields occur often; empties keep junk fields.
        t = Entry(static_cast<std::int16_t>(used ? pick(-3, 17300) : kEmptyCode), pick(0, 3) * 85, pick(0, 5) * 51,
                  pick(0, 1) != 0 ? pick(0, 24) * 10 + pick(0, 9) : kNotSet);
    }
    return image;
}

struct SortCase {
    const char* name;
    void (*sort)(TIOBuffer&);
    std::int64_t (*key)(const TransmitterRecord&);
};

std::vector<std::int64_t> KeysOf(const TIOBuffer& image, std::int64_t (*key)(const TransmitterRecord&)) {
    std::vector<std::int64_t> keys;
    for (const auto& t : image.Transmitters) keys.push_back(key(t));
    return keys;
}

TEST(TableOps, EachSortOrdersRandomTablesByItsKey) {
    const SortCase sorts[] = {{"number", SortByNumber, NumberKey}, {"code", SortByCode, CodeKey},
                              {"group", SortByGroup, GroupKey}};
    for (const auto& s : sorts) {
        for (unsigned seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(s.name) + " seed " + std::to_string(seed));
            std::mt19937 rng(seed);
            TIOBuffer image = RandomTable(rng);
            const TIOBuffer before = image;
            std::vector<std::int64_t> expected = KeysOf(image, s.key);
            std::sort(expected.begin(), expected.end());
            s.sort(image);
            EXPECT_EQ(KeysOf(image, s.key), expected);
            EXPECT_TRUE(std::is_permutation(image.Transmitters.begin(), image.Transmitters.end(),
                                            before.Transmitters.begin()));
        }
    }
}

// Which original row ends up at `row`; 0 for a fresh empty entry.
using RowMap = int (*)(int row);

int Unchanged(int row) { return row; }

void ExpectRows(const TIOBuffer& image, RowMap mark) {
    for (int k = 1; k <= kTransmitterCount; ++k) {
        const TransmitterRecord expected = mark(k) == 0 ? Empty() : Marked(mark(k));
        ASSERT_EQ(image.Transmitter(k), expected) << "row " << k;
    }
}

TEST(TableOps, InsertOpensAnEmptyRow) {
    const struct {
        const char* name;
        int row;
        RowMap mark;
    } cases[] = {
        {"at 2", 2, [](int k) { return k < 2 ? k : k == 2 ? 0 : k - 1; }},
        {"at 1", 1, [](int k) { return k - 1; }},
        {"at 500 just empties it", 500, [](int k) { return k == 500 ? 0 : k; }},
        {"row 0 is ignored", 0, Unchanged},
        {"row 501 is ignored", 501, Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIOBuffer image = MarkedTable();
        InsertTransmitter(image, c.row);
        ExpectRows(image, c.mark);
    }
}

// With 300 rows shown, an insert moves only the shown rows: the entry at row 300 gives its place,
// and the entries beyond stay where they are.
TEST(TableOps, InsertWithinTheShownRows) {
    const struct {
        const char* name;
        int row;
        RowMap mark;
    } cases[] = {
        {"at 2", 2, [](int k) { return k < 2 || k > 300 ? k : k == 2 ? 0 : k - 1; }},
        {"at 300 just empties it", 300, [](int k) { return k == 300 ? 0 : k; }},
        {"row 301 is ignored", 301, Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIOBuffer image = MarkedTable();
        InsertTransmitter(image, c.row, 300);
        ExpectRows(image, c.mark);
    }
}

// A 500-transmitter site opened with 300 rows shown: row 300 being empty is not enough when the
// whole table would move, and no used entry may leave the shown rows or the table.
TEST(TableOps, CanInsertOnlyWhereNoUsedEntryIsPushedOut) {
    TIOBuffer site = MarkedTable();
    site.Transmitter(300).Clear();
    TIOBuffer full = MarkedTable();
    TIOBuffer roomy = MarkedTable();
    roomy.Transmitter(500).Clear();
    const struct {
        const char* name;
        const TIOBuffer& image;
        int row;
        int lastRow;
        bool allowed;
    } cases[] = {
        {"300 shown, row 300 empty, 500 used", site, 12, 300, true},
        {"300 shown, at the last shown row", site, 300, 300, true},
        {"300 shown, below the shown rows", site, 301, 300, false},
        {"300 shown, row 300 used", roomy, 12, 300, false},
        {"500 shown, entry 500 used", full, 12, 500, false},
        {"500 shown, entry 500 empty", roomy, 12, 500, true},
        {"500 shown, at row 500 used", full, 500, 500, false},
        {"row 0", roomy, 0, 500, false},
        {"no row shown", roomy, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanInsert(c.image, c.row, c.lastRow), c.allowed);
        if (!c.allowed) continue;
        TIOBuffer image = c.image;
        InsertTransmitter(image, c.row, c.lastRow);
        const auto used = [](const TIOBuffer& t, int from, int to) {
            return std::count_if(t.Transmitters.begin() + from - 1, t.Transmitters.begin() + to, [](const auto& e) { return e.Used(); });
        };
        EXPECT_EQ(used(image, 1, c.lastRow), used(c.image, 1, c.lastRow));
        EXPECT_EQ(used(image, 1, kTransmitterCount), used(c.image, 1, kTransmitterCount));
    }
}

TEST(TableOps, MoveTakesOutAndPutsBack) {
    const struct {
        const char* name;
        int from;
        int to;
        RowMap mark;
    } cases[] = {
        {"down", 2, 5, [](int k) { return k < 2 || k > 5 ? k : k == 5 ? 2 : k + 1; }},
        {"up", 5, 2, [](int k) { return k < 2 || k > 5 ? k : k == 2 ? 5 : k - 1; }},
        {"same row", 3, 3, Unchanged},
        {"first to last", 1, 500, [](int k) { return k == 500 ? 1 : k + 1; }},
        {"last to first", 500, 1, [](int k) { return k == 1 ? 500 : k - 1; }},
        {"from 0 is ignored", 0, 3, Unchanged},
        {"to 501 is ignored", 3, 501, Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIOBuffer image = MarkedTable();
        MoveTransmitter(image, c.from, c.to);
        ExpectRows(image, c.mark);
    }
}

}  // namespace
}  // namespace wex
