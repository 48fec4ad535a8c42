#pragma once
// Whole-table edits of the transmitter list: the grid's sort, compact, insert and drag commands,
// and the compaction done before programming. They work on all 500 entries; rows are 1-based
// like the grid's, and a row outside 1..500 makes the call do nothing.
#include "model/IOBuffer.h"

namespace wex {

// Moves the used entries to the front in their order and empties the rest; returns how many are used.
int CompactTransmitters(TIOBuffer& image);

// Each sort orders all entries by its key; entries with equal keys end in no fixed order.
void SortByNumber(TIOBuffer& image);  // floor, room, bed digit (the paging group is ignored)
void SortByCode(TIOBuffer& image);    // IDCode as unsigned: K52/K54, fire, R27, then empty entries
void SortByGroup(TIOBuffer& image);   // paging group, floor, room

// Opens an empty entry at `row`: the entries from `row` to `lastRow` - 1 move down one row, the
// entry at `lastRow` is lost and the entries after it stay where they are. `lastRow` is the last
// row the grid shows; without it the whole table moves and entry 500 is lost.
void InsertTransmitter(TIOBuffer& image, int row, int lastRow = kTransmitterCount);

// Whether an insert at `row` keeps every used entry within the rows 1..`lastRow` the grid shows:
// the row is one of them and the entry at `lastRow` is empty.
bool CanInsert(const TIOBuffer& image, int row, int lastRow);

// Takes the entry at `from` out and puts it back at `to`, closing and opening the gap.
void MoveTransmitter(TIOBuffer& image, int from, int to);

}  // namespace wex
