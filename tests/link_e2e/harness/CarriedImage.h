#pragma once
// Images for the link: every field the link carries away from its default, and the comparison of
// what arrived with what was sent.
#include <ostream>
#include <string>

#include "model/IOBuffer.h"

namespace wex::e2e {

// How the transmitter records travel: floor, room and bed (length 7), or the external number and
// bed (length 9, number mode 0 with external numbering).
enum class Numbering { FloorRoom, ExtNumber };
const char* Name(Numbering numbering);
inline void PrintTo(Numbering numbering, std::ostream* os) { *os << Name(numbering); }

// 500 used transmitters and every carried field set, in a form that survives programming and
// reading unchanged.
TIOBuffer VariedImage(Numbering numbering);

// The fields neither a read nor a programming carries are cleared: stamps, file version, user
// fields, reserved bytes and the spare flag; `programmed` also clears the one item only a read
// carries (UniversalZLinkLast300IDBlk).
TIOBuffer Carried(TIOBuffer image, bool programmed = false);

// The lines of the two images' dumps that differ, for a readable failure.
std::string DumpDifferences(const TIOBuffer& expected, const TIOBuffer& actual);

}  // namespace wex::e2e
