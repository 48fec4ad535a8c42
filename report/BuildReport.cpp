// The report as a document: page 1, page 2, then the transmitter pages.
#include <algorithm>
#include <vector>

#include "model/Utf8Text.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

constexpr std::size_t kPerPage = 100;

// The entries in use in table order; before the first one past the configured number of
// transmitters, the line that says the rest will not be programmed.
std::vector<ListedTransmitter> ListLines(const TIOBuffer& image, int txs) {
    std::vector<ListedTransmitter> lines;
    for (int k = 1; k <= kTransmitterCount; ++k) {
        if (!image.Transmitter(k).Used()) continue;
        if (k > txs && (lines.empty() || lines.back().number <= txs)) lines.push_back({txs, nullptr});
        lines.push_back({k, &image.Transmitter(k)});
    }
    return lines;
}

}  // namespace

std::string StampText(double date, double time, bool usDates) {
    if (date == 0) return "---";
    return FormatTimeHM(time) + " @ " + FormatDate(date, usDates);
}

Report BuildReport(const TIOBuffer& image, const ProgramSettings& settings, const ReportContext& context) {
    const std::vector<ListedTransmitter> lines = ListLines(image, settings.TXs);
    const std::size_t listPages = lines.empty() ? 1 : (lines.size() - 1) / kPerPage + 1;
    const FrameInputs frame{settings.Lang, static_cast<int>(2 + listPages), StampText(context.now.date, context.now.time, settings.DatUS),
                            context.fileName.empty() ? "???" : LowerCaseText(context.fileName)};
    Report report{frame.fileName, "Wex " + context.wexVersion, std::vector<Page>(2 + listPages)};
    auto start = [&](int n) {
        PageWriter page(report.pages[static_cast<std::size_t>(n - 1)], *context.metrics);
        PrintPageFrame(page, n, frame);
        return page;
    };

    PageWriter general = start(1);
    PrintGeneralData(general, image, settings, context);
    PageWriter relays = start(2);
    PrintRelayUnits(relays, image, settings);
    for (std::size_t k = 0; k < listPages; ++k) {
        PageWriter list = start(static_cast<int>(k) + 3);
        const std::size_t first = k * kPerPage;
        const std::size_t count = std::min(kPerPage, lines.size() - first);
        PrintTransmitterList(list, std::span(lines).subspan(first, count), image, settings);
    }
    return report;
}

}  // namespace wex::report
