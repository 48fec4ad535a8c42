#pragma once
// One page of the report as a PDF content stream on an A4 page of 595 by 842 points, the
// millimetres measured from its top-left corner as the window's PDF measures them.
#include <string>

#include "report/Wexprint.h"

namespace wex::report::pdf {

inline constexpr double kPageWidth = 595;
inline constexpr double kPageHeight = 842;

// Texts in the standard family of their font at the size the layout measured; lines and
// rectangles black, with their pens rounded to whole dots (a pen of 0 is the thinnest the device
// draws) and square ends, as the window's pen has.
std::string PageContent(const Page& page);

}  // namespace wex::report::pdf
