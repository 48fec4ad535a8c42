#pragma once
// The report as a PDF file written by the program itself, for wexcli: the pages the window
// prints, in the standard PDF fonts Helvetica and Courier, which every reader has, so the file
// embeds no font and is built the same on every system.
#include <string>
#include <vector>

#include "report/Wexprint.h"

namespace wex::report::pdf {

// The bytes of the PDF file: A4 pages of the report, its title and creator in the document's
// information.
std::string ReportPdf(const Report& report);

// A font of the report that is none of the standard ones, and the standard font it prints in: the
// nearest family (report/StandardFonts.h).
struct Substitution {
    std::string font;
    std::string standard;
    bool operator==(const Substitution&) const = default;
};
// Each such font once, in the order the pages first use it.
std::vector<Substitution> SubstitutedFonts(const Report& report);

}  // namespace wex::report::pdf
