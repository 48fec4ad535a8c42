#pragma once
// The report's pages painted through QPainter: on a printer, or into a PDF file.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "report/Wexprint.h"

class QPagedPaintDevice;

namespace wex::report {

// Told the number of each page before it is painted.
using PageProgress = std::function<void(int page)>;

// Paints the pages on `device`, each after the first on a new page. Millimetres become device
// pixels by the printable area's pixels per millimetre, rounded to whole pixels. False when the
// device refuses to begin the job or a new page.
bool PaintReport(QPagedPaintDevice& device, const std::vector<Page>& pages, const PageProgress& progress = {});

// Writes the report's PDF at `path` (UTF-8, or the bytes the system gave the name) through the
// program's safe writer (model/SafeWrite.h): a failure leaves neither a partial file nor a changed
// target. Empty on success, else the reason.
std::string WriteReportPdf(const std::string& path, const Report& report, const PageProgress& progress = {});

// The widths of texts as the painter draws them, for any font this machine has: the header lines
// may name any font.
const TextMetrics& PaintedMetrics();

}  // namespace wex::report
