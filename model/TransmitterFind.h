#pragma once
// Finding transmitter entries by what the grid shows of them: the code in decimal or in switch
// notation, the floor (the number in number mode), room, bed, paging group or extended number.
#include <string_view>
#include <vector>

#include "model/IOBuffer.h"

namespace wex {

// Where a query is looked for; Any looks in every column the grid shows.
enum class FindColumn { Any, Code, Floor, Room, Bed, PagingGroup, ExtNumber };

// The used entries 1..rows, in table order, of which a shown value equals `query` (UTF-8):
// blanks at either end and case aside, a code also in switch notation ("l2h1" finds code 5),
// an extended number also as it would be stored ("12" finds "0012"). A column the grid does not
// show in the image's numbering mode is not looked in.
std::vector<int> FindTransmitters(const TIOBuffer& image, std::string_view query, FindColumn column, int rows);

// The acknowledgement transmitters 1..32 whose code equals `query`, in decimal or in switch
// notation; none while they are switched off, as the grid then shows none.
std::vector<int> FindAckTransmitters(const TIOBuffer& image, std::string_view query);

}  // namespace wex
