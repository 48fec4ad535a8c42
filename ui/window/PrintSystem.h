#pragma once
// The print system as the window uses it: which printer is the default and whether its queue takes
// jobs, and a report handed to a queue, with what the queue then did with it. Each call may wait as
// long as the print system does not answer (minutes, when its daemon hangs): call them off the
// window's thread only (PrintWorker).
#include <QString>

#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "session/Session.h"

namespace wex {

PrinterLookup LookUpDefaultPrinter();

// Paints the report on `printer` as the job `report.title`, hands it to the queue, and asks the
// queue whether the job is there.
PrintOutcome PrintOnQueue(const report::Report& report, const QString& printer, const report::PageProgress& progress);

}  // namespace wex
