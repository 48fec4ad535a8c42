// The frame and headings every page of the report carries.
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
    page.SetSize(9);
    page.Write(120, 11, t.PrintDate);
    page.Write(156, 11, frame.printDate);
    page.Write(120, 15, t.FileLabel);
    page.Write(156, 15, frame.fileName);
}

void PrintRelayHeadings(PageWriter& page, const FrameInputs& frame) {
    const lang::ReportTexts& t = lang::Report(frame.lang);
    page.SetFont(kArial, 11);
    page.Write(25, 25, t.RelayUnits);
    page.SetSize(9);
    page.Write(28, 37, t.Pos);
}

// The column headings of the list, once over each half of the page.
void PrintListHeadings(PageWriter& page, const FrameInputs& frame) {
    const lang::ReportTexts& t = lang::Report(frame.lang);
    page.SetFont(kArial, 11);
    page.Write(25, 25, t.TransmittersList);
    page.SetSize(9);
    for (const double half : {0.0, 85.0}) {
        page.Write(28 + half, 37, t.Pos);
        page.Write(36 + half, 37, t.Type);
        page.Write(52 + half, 37, t.Code);
        if (frame.floorRoomBed) {
            page.Write(63 + half, 37, t.Floor);
            page.Write(73 + half, 37, t.Room);
            page.Write(83 + half, 37, t.Bed);
            page.Write(93 + half, 37, t.Pag);
        } else {
            page.Write(63 + half, 37, t.No);
            page.Write(73 + half, 37, t.Pag);
        }
    }
}

}  // namespace

void PrintPageFrame(PageWriter& page, int n, const FrameInputs& frame) {
    page.Draw(Rectangle{21, 8, 190, 253, kFramePen});
    page.Draw(Line{24, 31, 187, 31, kRulePen});
    page.Draw(Line{28, 41, 185, 41, kHairline});
    page.SetFont(kArial, 13);
    page.Write(100, 255, "Wex Zorvalink Programming Software");
    if (n == 1)
        PrintGeneralHeadings(page, frame);
    else if (n == 2)
        PrintRelayHeadings(page, frame);
    else
        PrintListHeadings(page, frame);
    page.Write(171, 26, std::string(lang::Report(frame.lang).Page).append(std::to_string(n)));
}

}  // namespace wex::report
