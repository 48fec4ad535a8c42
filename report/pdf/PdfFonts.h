#pragma once
// The report's two families as standard PDF fonts: no font file, WinAnsiEncoding (the
// Windows-1252 of the image's own texts) and the widths of the layout, so that each text ends where
// the layout measured it.
#include <string>
#include <string_view>

#include "report/StandardFonts.h"

namespace wex::report::pdf {

// "Helvetica" or "Courier".
std::string BaseFontName(StandardFamily family);
// The name the pages' resources give the family: "F1" Helvetica, "F2" Courier.
std::string ResourceName(StandardFamily family);

// The font dictionary of the family, its font descriptor being object `descriptor`; and that
// descriptor, with the family's own ascent and descent.
std::string FontDictionary(StandardFamily family, int descriptor);
std::string FontDescriptor(StandardFamily family);

// How far the baseline lies below the top of a text of `points`, in millimetres: the family's own
// ascent, the height of its tallest letters, which is where readers of the file (text
// extraction, search highlights) take the top of a text to be.
double BaselineDepth(StandardFamily family, double points);

// The operator that shows the UTF-8 `text` in the family: its Windows-1252 bytes, a character
// that has none as "?" moved on by the full em the layout gave it, the soft hyphen left out.
std::string ShowText(std::string_view text, StandardFamily family);

}  // namespace wex::report::pdf
