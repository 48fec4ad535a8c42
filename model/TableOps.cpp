// Compacting, sorting, inserting and moving transmitter entries.
#include "model/TableOps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace wex {
namespace {

using SortKey = std::int32_t (*)(const TransmitterRecord&);

// Keys are signed 32-bit values that wrap on overflow, so out-of-range fields read from a file
// still give one well-defined order.
std::int32_t Wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }

// An empty entry keys as if all its fields were 255, behind every entry with set fields.
std::int32_t NumberKey(const TransmitterRecord& t) {
    if (!t.Used()) return 255'255'005;
    return Wrap32(std::int64_t{t.PagerBed % 10} + std::int64_t{t.Floor} * 1'000'000 + std::int64_t{t.Room} * 1'000);
}

// The empty code -1 reads as 65535 and so sorts last by itself.
std::int32_t CodeKey(const TransmitterRecord& t) { return static_cast<std::uint16_t>(t.IDCode); }

std::int32_t GroupKey(const TransmitterRecord& t) {
    if (!t.Used()) return 25'255'255;
    return Wrap32(std::int64_t{t.PagerBed / 10} * 1'000'000 + std::int64_t{t.Floor} * 1'000 + t.Room);
}

// Hoare partition around the key of the middle entry, taken once per range. In place, so a sort
// needs no second table; not stable.
void QuickSort(std::span<TransmitterRecord> t, int low, int high, SortKey key) {
    const std::int32_t pivot = key(t[static_cast<std::size_t>((low + high) / 2)]);
    int i = low;
    int j = high;
    do {
        while (key(t[static_cast<std::size_t>(i)]) < pivot) ++i;
        while (key(t[static_cast<std::size_t>(j)]) > pivot) --j;
        if (i <= j) std::swap(t[static_cast<std::size_t>(i++)], t[static_cast<std::size_t>(j--)]);
    } while (i <= j);
    if (low < j) QuickSort(t, low, j, key);
    if (i < high) QuickSort(t, i, high, key);
}

void SortTransmitters(TIOBuffer& image, SortKey key) { QuickSort(image.Transmitters, 0, kTransmitterCount - 1, key); }

bool IsRow(int row) { return row >= 1 && row <= kTransmitterCount; }

auto RowAt(TIOBuffer& image, int row) { return image.Transmitters.begin() + (row - 1); }

}  // namespace

int CompactTransmitters(TIOBuffer& image) {
    std::array<TransmitterRecord, kTransmitterCount> scratch;
    for (auto& t : scratch) t.Clear();
    std::size_t used = 0;
    for (const auto& t : image.Transmitters) {
        if (t.Used()) scratch[used++] = t;
    }
    image.Transmitters = scratch;
    return static_cast<int>(used);
}

void SortByNumber(TIOBuffer& image) { SortTransmitters(image, NumberKey); }
void SortByCode(TIOBuffer& image) { SortTransmitters(image, CodeKey); }
void SortByGroup(TIOBuffer& image) { SortTransmitters(image, GroupKey); }

void InsertTransmitter(TIOBuffer& image, int row, int lastRow) {
    if (!IsRow(row) || !IsRow(lastRow) || row > lastRow) return;
    // The entry at lastRow comes round to `row` and is emptied there.
    std::rotate(RowAt(image, row), RowAt(image, lastRow), RowAt(image, lastRow) + 1);
    RowAt(image, row)->Clear();
}

bool CanInsert(const TIOBuffer& image, int row, int lastRow) {
    return IsRow(lastRow) && row >= 1 && row <= lastRow && !image.Transmitter(lastRow).Used();
}

void MoveTransmitter(TIOBuffer& image, int from, int to) {
    if (!IsRow(from) || !IsRow(to)) return;
    const auto source = RowAt(image, from);
    const auto target = RowAt(image, to);
    if (from < to) {
        std::rotate(source, source + 1, target + 1);
    } else {
        std::rotate(target, source, source + 1);
    }
}

}  // namespace wex
