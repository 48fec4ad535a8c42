#pragma once
// What the parts of the report share: a page being written with its current font, and the
// functions that write each part.
#include <span>
#include <string>

#include "report/Wexprint.h"

namespace wex::report {

inline constexpr const char* kArial = "Arial";
inline constexpr const char* kCourierNew = "Courier New";

// Writes operations onto one page; texts take the font last chosen, as on a drawing canvas.
class PageWriter {
public:
    explicit PageWriter(Page& page) : page_(page) {}

    void SetFont(std::string name, int points) { font_ = {std::move(name), points}; }
    void SetSize(int points) { font_.points = points; }
    // An empty text prints nothing and adds nothing.
    void Write(double x, double y, std::string text) {
        if (!text.empty()) page_.emplace_back(std::in_place_type<Text>, Text{x, y, font_, std::move(text)});
    }
    void Draw(Line line) { page_.emplace_back(std::in_place_type<Line>, line); }
    void Draw(Rectangle rectangle) { page_.emplace_back(std::in_place_type<Rectangle>, rectangle); }

private:
    Page& page_;
    Font font_{kArial, 9};
};

// The parts of the report common to every page.
struct FrameInputs {
    int lang = 3;
    bool floorRoomBed = false;  // NumberingMode 1: the list has floor, room and bed columns
    std::string printDate;      // as printed
    std::string fileName;       // as printed: lower case, or "???"
};

// "hh:nn @ date" in the program's date format, "---" for a date of 0.
std::string StampText(double date, double time, bool usDates);

// Frame and headings of page n (1-based).
void PrintPageFrame(PageWriter& page, int n, const FrameInputs& frame);
// Page 1 below its headings: header lines, notes, settings rows, stamps, acknowledgement column.
void PrintGeneralData(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings, int ackTransmitters);
// Page 2 below its headings: the state of each relay unit.
void PrintRelayUnits(PageWriter& page, const TIOBuffer& image, int lang, int slaves);

// One line of the transmitter list: the entry number (1-based) and its record.
struct ListedTransmitter {
    int number;
    const TransmitterRecord* record;
};
// A transmitter page below its headings: up to 100 entries, 50 a half.
void PrintTransmitterList(PageWriter& page, std::span<const ListedTransmitter> entries, const TIOBuffer& image, int lang);

}  // namespace wex::report
