#pragma once
// What the parts of the report share: a page being written with its current font, the room its
// texts take, and the functions that write each part.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/Wexprint.h"

namespace wex::report {

inline constexpr const char* kArial = "Arial";
inline constexpr const char* kCourierNew = "Courier New";

inline constexpr double kGap = 1.5;          // least room between two texts of a line, mm
inline constexpr double kRightEdge = 188;    // texts end inside the frame's right side
inline constexpr double kRowPitch = 4;       // one row of a column

// Writes operations onto one page; texts take the font last chosen, as on a drawing canvas.
class PageWriter {
public:
    PageWriter(Page& page, const TextMetrics& metrics) : page_(page), metrics_(metrics) { SetSize(font_.points); }

    void SetFont(std::string name, double points) {
        font_.name = std::move(name);
        SetSize(points);
    }
    void SetSize(double points) {
        font_.points = points;
        height_ = metrics_.Height(font_);
    }
    const Font& CurrentFont() const { return font_; }

    double Width(std::string_view text) const { return metrics_.Width(font_, text); }
    double Height() const { return height_; }
    const TextMetrics& Metrics() const { return metrics_; }

    // Room for `texts` more, where a part knows how many it writes.
    void Reserve(std::size_t texts) {
        page_.reserve(page_.size() + texts);
        spans_.reserve(spans_.size() + texts);
    }
    // An empty text prints nothing and adds nothing.
    void Write(double x, double y, std::string text);
    // In the current font, or smaller where the text would be wider than `width` or taller than `height`.
    void WriteFitted(double x, double y, std::string text, double width, double height);
    // Where the room right of x on the line at y ends: before the nearest text already written
    // there, else at the frame.
    double RoomEnd(double x, double y) const;

    // A label and its value. The value stands at valueX unless the label reaches it; then it moves
    // right, and where the line has no room for it, it goes to the next row at valueX. Returns the
    // rows used (1 or 2).
    int WriteRow(double labelX, double valueX, double y, std::string label, std::string value);

    void Draw(Line line) { page_.emplace_back(std::in_place_type<Line>, line); }
    void Draw(Rectangle rectangle) { page_.emplace_back(std::in_place_type<Rectangle>, rectangle); }

private:
    struct Span {  // where a text written stands
        double x, top, bottom;
    };

    Page& page_;
    const TextMetrics& metrics_;
    Font font_{kArial, 9};
    double height_ = 0;  // of font_
    std::vector<Span> spans_;
};

// The size of `font` at which `text` fits `width` and `height`: its own when it does.
double FittedPoints(const TextMetrics& metrics, const Font& font, std::string_view text, double width, double height);

// A file name shortened in the middle to fit `width`, keeping its start, its end and its extension.
std::string ShortenedName(const TextMetrics& metrics, const Font& font, std::string_view name, double width);

// `text` cut into lines that each fit `width`, between characters; a character wider than `width`
// has a line of its own.
std::vector<std::string> BrokenToWidth(const TextMetrics& metrics, const Font& font, std::string_view text, double width);

// The parts of the report common to every page.
struct FrameInputs {
    int lang = 3;
    int pages = 1;
    std::string printDate;  // as printed
    std::string fileName;   // as printed: lower case, or "???"
};

// "hh:nn @ date" in the program's date format, "---" for a date of 0.
std::string StampText(double date, double time, bool usDates);

// Frame, print date, file name and page number of page n (1-based).
void PrintPageFrame(PageWriter& page, int n, const FrameInputs& frame);
// Page 1 below its headings: header lines, notes, settings rows, controller, stamps,
// acknowledgement column.
void PrintGeneralData(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings,
                      const ReportContext& context);
// The relay units the report lists: the configured number, at least 16 and at most the table's.
int ShownRelayUnits(int slaves);
// Page 2: the state of each relay unit and the totals of the tables.
void PrintRelayUnits(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings);

// One line of the transmitter list: an entry (1-based number and record), or, with no record,
// the mark that the entries below are beyond the configured number of transmitters.
struct ListedTransmitter {
    int number;
    const TransmitterRecord* record;
};
// A transmitter page: its headings and up to 100 lines, 50 a half.
void PrintTransmitterList(PageWriter& page, std::span<const ListedTransmitter> lines, const TIOBuffer& image,
                          const ProgramSettings& settings);

}  // namespace wex::report
