#pragma once
// One field set at once for many transmitter entries: a floor, a room, a bed or a paging group for
// all of them, or rooms (or, where entries are numbered, their numbers) numbered from a first
// value by a step. Each entry is changed as the
// transmitter dialog would store it, and nothing else of it changes; an entry the change would
// break stops the whole change.
#include <vector>

#include "model/IOBuffer.h"

namespace wex {

// RunningNumber runs on the floor field, which holds the number when entries are numbered.
enum class BulkField { Floor, Room, Bed, PagingGroup, RunningRoom, RunningNumber };

struct BulkChange {
    BulkField field = BulkField::Floor;
    int value = 0;  // the value, or the first running number
    int step = 1;   // RunningRoom and RunningNumber only: added for each further entry
};

bool IsRunning(BulkField field);

// The highest value the field takes, as the transmitter dialog bounds it; the lowest is 0.
int HighestValue(BulkField field);

// The fields the transmitter dialog shows in the image's numbering: floor, room, bed and paging
// group; or a number in the floor field and the paging group; or, with extended numbers, which
// are text, only the paging group.
std::vector<BulkField> OfferedFields(const TIOBuffer& image);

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
