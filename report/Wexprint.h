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
#include "report/TextMetrics.h"

namespace wex::report {

struct Font {
    std::string name;
    double points = 9;  // a text shrunk to fit its room has a fraction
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

// What the report shows besides the image and the settings.
struct ReportContext {
    std::string fileName;  // the current file without its folder; empty when there is none
    DayStamp now;          // the print date
    std::string firmware;  // the controller's version while the link knows it, else empty
    std::string wexVersion;
    int ackTransmitters = kQuitTransmitterCount;  // entries the controller takes: 5 or 32
    const TextMetrics* metrics = &StandardMetrics();
};

struct Report {
    std::string title;    // the file name as every page prints it
    std::string creator;  // "Wex" and its version
    std::vector<Page> pages;
};

// Page 1 the general data, the controller and the acknowledgement transmitters, page 2 the relay
// units and the totals, then the transmitter list, 100 entries a page (one empty page for an
// empty table). `settings` gives the header lines and their fonts, the date format, the
// controller type, the configured transmitters and relay units and the language. Texts are placed
// by their widths in `context.metrics`: none prints over another.
Report BuildReport(const TIOBuffer& image, const ProgramSettings& settings, const ReportContext& context);

}  // namespace wex::report
