// The frame and headings every page of the report carries. Pages are filed and read loose, so
// each one names its file, its print date and its place among the others.
#include <algorithm>
#include <string>

#include "lang/Wexlang.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

constexpr double kFramePen = 0.6;
constexpr double kRulePen = 0.3;

void PrintGeneralHeadings(PageWriter& page, const FrameInputs& frame) {
    const lang::ReportTexts& t = lang::Report(frame.lang);
    page.Draw(Line{28, 65, 185, 65, kHairline});
    page.SetFont(kArial, 11);
    page.Write(28, 36, t.Project);
    page.Write(28, 60, t.GeneralData);
    page.Write(143, 60, t.AckTransmitters);
}

// The print date and the file name, shortened in the middle where it is longer than its room.
// Returns whether it was.
bool PrintTraceLines(PageWriter& page, const FrameInputs& frame) {
    const lang::ReportTexts& t = lang::Report(frame.lang);
    page.SetFont(kArial, 9);
    page.WriteRow(120, 156, 11, t.PrintDate, frame.printDate);
    const double valueX = std::max(156.0, 120 + page.Width(t.FileLabel) + kGap);
    page.Write(120, 15, t.FileLabel);
    std::string shown = ShortenedName(page.Metrics(), page.CurrentFont(), frame.fileName, kRightEdge - valueX);
    const bool shortened = shown != frame.fileName;
    page.Write(valueX, 15, std::move(shown));
    return shortened;
}

// The whole file name below the frame, under the title, for the header's short form: files whose
// names differ only in the middle are told apart on every page. Shrunk to fit the frame's width,
// down to a size still read with ease, then broken over lines.
void PrintWholeFileName(PageWriter& page, const FrameInputs& frame) {
    constexpr double kLeft = 21, kRight = 190, kTop = 262, kLeastPoints = 6;
    const std::string text = std::string(lang::Report(frame.lang).FileLabel) + " " + frame.fileName;
    page.SetFont(kArial, 9);
    page.SetSize(std::max(kLeastPoints, FittedPoints(page.Metrics(), page.CurrentFont(), text, kRight - kLeft, page.Height())));
    double y = kTop;
    for (std::string& line : BrokenToWidth(page.Metrics(), page.CurrentFont(), text, kRight - kLeft)) {
        page.Write(kLeft, y, std::move(line));
        y += page.Height();
    }
}

}  // namespace

void PrintPageFrame(PageWriter& page, int n, const FrameInputs& frame) {
    page.Draw(Rectangle{21, 8, 190, 253, kFramePen});
    page.Draw(Line{24, 31, 187, 31, kRulePen});
    page.Draw(Line{28, 41, 185, 41, kHairline});
    page.SetFont(kArial, 13);
    page.Write(100, 255, "Wex Zorvalink Programming Software");
    if (n == 1) PrintGeneralHeadings(page, frame);
    if (PrintTraceLines(page, frame)) PrintWholeFileName(page, frame);
    page.SetFont(kArial, 9);
    page.Write(171, 26, std::string(lang::Report(frame.lang).Page) + std::to_string(n) + " / " + std::to_string(frame.pages));
}

}  // namespace wex::report
