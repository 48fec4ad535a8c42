// The report as a document: page 1, page 2, then the transmitter pages.
#include <algorithm>
#include <vector>

#include "model/Utf8Text.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

constexpr std::size_t kPerPage = 100;

std::vector<ListedTransmitter> UsedTransmitters(const TIOBuffer& image) {
    std::vector<ListedTransmitter> used;
    for (int k = 1; k <= kTransmitterCount; ++k) {
        if (image.Transmitter(k).Used()) used.push_back({k, &image.Transmitter(k)});
    }
    return used;
}

}  // namespace

std::string StampText(double date, double time, bool usDates) {
    if (date == 0) return "---";
    return FormatTimeHM(time) + " @ " + FormatDate(date, usDates);
}

std::vector<Page> BuildReport(const TIOBuffer& image, const ProgramSettings& settings, const std::string& fileName,
                              DayStamp now, int ackTransmitters) {
    const FrameInputs frame{settings.Lang, image.NumberingMode == 1, StampText(now.date, now.time, settings.DatUS),
                            fileName.empty() ? "???" : LowerCaseText(fileName)};
    const std::vector<ListedTransmitter> used = UsedTransmitters(image);
    const std::size_t listPages = used.empty() ? 1 : (used.size() - 1) / kPerPage + 1;
    std::vector<Page> pages(2 + listPages);
    auto start = [&](int n) {
        PageWriter page(pages[static_cast<std::size_t>(n - 1)]);
        PrintPageFrame(page, n, frame);
        return page;
    };

    PageWriter general = start(1);
    PrintGeneralData(general, image, settings, ackTransmitters);
    PageWriter relays = start(2);
    PrintRelayUnits(relays, image, settings.Lang, settings.Slaves);
    for (std::size_t k = 0; k < listPages; ++k) {
        PageWriter list = start(static_cast<int>(k) + 3);
        const std::size_t first = k * kPerPage;
        const std::size_t count = std::min(kPerPage, used.size() - first);
        PrintTransmitterList(list, std::span(used).subspan(first, count), image, settings.Lang);
    }
    return pages;
}

}  // namespace wex::report
