#include "ui/window/PrintSystem.h"

#include <QPrinter>
#include <QPrinterInfo>

#ifdef WEX_HAVE_CUPS
#include <cups/cups.h>

#include <algorithm>
#include <string_view>
#endif

namespace wex {
namespace {

#ifdef WEX_HAVE_CUPS
// The queue's own answers: Qt tells neither whether a queue takes jobs nor whether it took one.
struct Destination {
    cups_dest_t* dest = nullptr;
    ~Destination() { cupsFreeDests(1, dest); }
    const char* Option(const char* name) const {
        return dest ? cupsGetOption(name, dest->num_options, dest->options) : nullptr;
    }
};

constexpr const char* kStopped = "5";  // printer-state: 3 idle, 4 processing, 5 stopped

// Qt names an instance of a queue "queue/instance"; the print system takes the two apart.
QByteArray QueueOf(const QString& printer) { return printer.section('/', 0, 0).toLocal8Bit(); }

void AskQueue(const QString& printer, PrinterLookup& lookup) {
    const QByteArray instance = printer.section('/', 1).toLocal8Bit();
    Destination queue{cupsGetNamedDest(CUPS_HTTP_DEFAULT, QueueOf(printer).constData(),
                                       instance.isEmpty() ? nullptr : instance.constData())};
    if (!queue.dest) return;
    const char* accepting = queue.Option("printer-is-accepting-jobs");
    const char* state = queue.Option("printer-state");
    lookup.accepting = !accepting || std::string_view(accepting) != "false";
    lookup.stopped = state && std::string_view(state) == kStopped;
}

// The newest job of this user on `queue`, 0 when there is none.
int NewestJob(const QByteArray& queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i) newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

// After the hand-over: a job newer than `before` is there, or the queue's last answer says why not.
PrintOutcome JobTaken(const QByteArray& queue, int before) {
    const ipp_status_t status = cupsLastError();
    const QString reason = QString::fromLocal8Bit(cupsLastErrorString());
    if (NewestJob(queue) > before) return {true, {}};
    return {false, status > IPP_STATUS_OK_EVENTS_COMPLETE ? reason : QString()};
}
#endif

}  // namespace

PrinterLookup LookUpDefaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return {.answer = PrinterLookup::Answer::NoPrinter};
    PrinterLookup lookup{.answer = PrinterLookup::Answer::Printer, .name = printer.printerName()};
    lookup.stopped = printer.state() == QPrinter::Error;
#ifdef WEX_HAVE_CUPS
    AskQueue(lookup.name, lookup);
#endif
    return lookup;
}

PrintOutcome PrintOnQueue(const report::Report& report, const QString& printer, const report::PageProgress& progress) {
#ifdef WEX_HAVE_CUPS
    const QByteArray queue = QueueOf(printer);
    const int before = NewestJob(queue);
#endif
    QPrinter device(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
    device.setDocName(QString::fromStdString(report.title));
    device.setCreator(QString::fromStdString(report.creator));
    if (!report::PaintReport(device, report.pages, progress) || device.printerState() == QPrinter::Error)
        return {false, {}};
#ifdef WEX_HAVE_CUPS
    return JobTaken(queue, before);
#else
    return {true, {}};
#endif
}

}  // namespace wex
