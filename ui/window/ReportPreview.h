#pragma once
// The report's pages as they will print, in Qt's print preview: on the default printer's paper, or
// on A4 as the PDF has it where the system has no printer. Printing from the preview prints them;
// a PDF file chosen in its print dialog is written by the program's safe writer, as Export PDF does.
#include <QString>
#include <string>

#include "report/Wexprint.h"

class QWidget;

namespace wex {

// On the paper of the printer `printerName`, or on A4 when it is empty; the job is titled
// `report.title`, as the printed and the PDF report are. Empty, else why the PDF file chosen could
// not be written.
std::string ShowReportPreview(QWidget* parent, const report::Report& report, const QString& printerName);

}  // namespace wex
