#pragma once
// One field set at once for many transmitter entries: a floor, a room, a bed or a paging group for
// all of them, or rooms numbered from a first value by a step. Each entry is changed as the
// transmitter dialog would store it, and nothing else of it changes; an entry the change would
// break stops the whole change.
#include <vector>

#include "model/IOBuffer.h"

namespace wex {

enum class BulkField { Floor, Room, Bed, PagingGroup, RunningRoom };

struct BulkChange {
    BulkField field = BulkField::Floor;
    int value = 0;  // the value, or the first room number
    int step = 1;   // RunningRoom only: added for each further entry
};

// Why an entry cannot take the change.
struct BulkRefusal {
    enum Reason { CodeShared, CodeSharedAck, ValueRange };
    int entry = 0;
    Reason reason = ValueRange;
    int value = 0;  // CodeShared: the other entry; CodeSharedAck: the acknowledgement transmitter;
                    // ValueRange: the value the entry would get
    int highest = 0;  // ValueRange: the highest value allowed
    bool operator==(const BulkRefusal&) const = default;
};

// The entry emptied as the grid's Delete empties it: code and location cleared, the extended
// number kept.
void DeleteEntry(TransmitterRecord& entry);

// The used entries among `entries` (1-based, in any order, each once), in table order: the ones
// the change applies to. Running room numbers are given in this order.
std::vector<int> UsedEntries(const TIOBuffer& image, const std::vector<int>& entries);

// Every used entry among `entries` the change would break: a value outside the dialog's range,
// or a code another entry or an acknowledgement transmitter has, which the dialog's OK refuses.
std::vector<BulkRefusal> CheckBulkChange(const TIOBuffer& image, const std::vector<int>& entries, const BulkChange& change);

// The change on every used entry among `entries`, once CheckBulkChange found nothing.
void ApplyBulkChange(TIOBuffer& image, const std::vector<int>& entries, const BulkChange& change);

}  // namespace wex
