#include "model/TransmitterBulkChange.h"

#include <algorithm>

#include "model/RadioCode.h"
#include "model/TransmitterRules.h"

namespace wex {
namespace {

// The value the i-th entry of the change gets (0-based).
long long ValueFor(const BulkChange& change, std::size_t i) {
    const long long step = IsRunning(change.field) ? change.step : 0;
    return change.value + step * static_cast<long long>(i);
}

// As the dialog reads the packed field: an unset one opens as bed 0, group 0.
void Set(TransmitterRecord& t, BulkField field, int value) {
    const bool packed = t.PagerBed != kNotSet;
    const int bed = packed ? t.PagerBed % 10 : 0, group = packed ? t.PagerBed / 10 : 0;
    switch (field) {
    case BulkField::Floor:
    case BulkField::RunningNumber: t.Floor = value; break;
    case BulkField::Bed: t.PagerBed = PackPagerBed(value, group); break;
    case BulkField::PagingGroup: t.PagerBed = PackPagerBed(bed, value); break;
    default: t.Room = value; break;
    }
}

}  // namespace

int HighestValue(BulkField field) {
    switch (field) {
    case BulkField::Floor:
    case BulkField::RunningNumber: return kMaxFloor;
    case BulkField::Bed: return kMaxBed;
    case BulkField::PagingGroup: return kMaxPagingGroup;
    default: return kMaxRoom;
    }
}

bool IsRunning(BulkField field) { return field == BulkField::RunningRoom || field == BulkField::RunningNumber; }

std::vector<BulkField> OfferedFields(const TIOBuffer& image) {
    using enum BulkField;
    if (image.NumberingMode != 0) return {Floor, Room, Bed, PagingGroup, RunningRoom};
    if (image.ExtNumbering == 1) return {PagingGroup};
    return {Floor, PagingGroup, RunningNumber};
}

void DeleteEntry(TransmitterRecord& entry) {
    entry.IDCode = kEmptyCode;
    entry.Floor = entry.Room = entry.PagerBed = kNotSet;
}

std::vector<int> UsedEntries(const TIOBuffer& image, const std::vector<int>& entries) {
    std::vector<int> used;
    for (const int k : entries)
        if (k >= 1 && k <= kTransmitterCount && image.Transmitter(k).Used()) used.push_back(k);
    std::sort(used.begin(), used.end());
    return used;
}

std::vector<BulkRefusal> CheckBulkChange(const TIOBuffer& image, const std::vector<int>& entries, const BulkChange& change) {
    std::vector<BulkRefusal> refusals;
    const std::vector<int> used = UsedEntries(image, entries);
    const int highest = HighestValue(change.field);
    for (std::size_t i = 0; i < used.size(); ++i) {
        const int k = used[i];
        const long long value = ValueFor(change, i);
        if (value < 0 || value > highest)
            refusals.push_back({k, BulkRefusal::ValueRange, static_cast<int>(std::clamp<long long>(value, -99999, 99999)), highest});
        const auto typed = TransmitterType(image.Transmitter(k).IDCode);
        if (!typed) continue;  // a code of no type is shared with nobody
        if (const int other = FindDuplicateCode(image, typed->code, k, typed->type)) {
            const bool ack = other > kTransmitterCount;
            refusals.push_back({k, ack ? BulkRefusal::CodeSharedAck : BulkRefusal::CodeShared,
                                ack ? other - kTransmitterCount : other, 0});
        }
    }
    return refusals;
}

void ApplyBulkChange(TIOBuffer& image, const std::vector<int>& entries, const BulkChange& change) {
    const std::vector<int> used = UsedEntries(image, entries);
    for (std::size_t i = 0; i < used.size(); ++i)
        Set(image.Transmitter(used[i]), change.field, static_cast<int>(ValueFor(change, i)));
}

}  // namespace wex
