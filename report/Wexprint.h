#pragma once
// Wexprint: the configuration report as pages of drawing operations. Coordinates are millimetres
// of the printable area, from its top-left corner; one renderer paints the pages on a printer or
// into a PDF file, so what is tested here is what is printed.
#include <string>
#include <variant>
#include <vector>

#include "model/DayTime.h"
#include "model/IOBuffer.h"
#include "model/Settings.h"

namespace wex::report {

struct Font {
    std::string name;
    int points = 9;
    bool operator==(const Font&) const = default;
};

// Pen widths are millimetres rounded to whole device pixels; 0 is one device pixel.
inline constexpr double kHairline = 0;

struct Text {
    double x = 0, y = 0;  // top-left corner of the text
    Font font;
    std::string text;  // UTF-8
    bool operator==(const Text&) const = default;
};

struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double pen = kHairline;
    bool operator==(const Line&) const = default;
};

// Outline only, black.
struct Rectangle {
    double left = 0, top = 0, right = 0, bottom = 0;
    double pen = kHairline;
    bool operator==(const Rectangle&) const = default;
};

using Operation = std::variant<Text, Line, Rectangle>;
using Page = std::vector<Operation>;

// Page 1 the general data and the acknowledgement transmitters, page 2 the relay units, then the
// transmitter list, 100 entries a page (one empty page for an empty table). `settings` gives the
// header lines and their fonts, the date format, the controller type, the number of relay units
// and the language; `fileName` is the current file without its folder, empty when there is none;
// `now` is the print date; `ackTransmitters` the acknowledgement entries the controller takes
// (5 for the older firmware, else 32).
std::vector<Page> BuildReport(const TIOBuffer& image, const ProgramSettings& settings, const std::string& fileName,
                              DayStamp now, int ackTransmitters = kQuitTransmitterCount);

}  // namespace wex::report
