// The Print command: the report on the default printer, or into a PDF file where the system has
// no printer; and the settings dialog.
#include <QCoreApplication>
#include <QFileInfo>

#include "lang/Wexlang.h"
#include "lang/WexlangFill.h"
#include "lang/WexlangPrint.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "session/BusyCursor.h"
#include "session/Session.h"
#include "session/UndoHistory.h"

namespace wex {
namespace {

// The PDF is named after the configuration file.
QString ReportName(const std::string& currentFile) {
    const QString base = QFileInfo(QString::fromStdString(currentFile)).completeBaseName();
    return base.isEmpty() ? QString("Wex") : base;
}

QString Text(const char* text) { return QString::fromUtf8(text); }
QString PrinterText(const char* text, const QString& printer, const QString& reason = {}) {
    return QString::fromStdString(lang::Filled(text, {printer.toStdString(), reason.toStdString()}));
}

}  // namespace

std::optional<QString> Session::AskReportFile() {
    const std::optional<QString> path = prompter_.ReportFileName(
        Lang(), QString::fromStdString(settings_.LastOpenSavePath), ReportName(files_.CurrentFileName()) + ".pdf");
    if (!path || (QFileInfo::exists(*path) && !prompter_.Overwrite(Lang(), *path))) return std::nullopt;
    return path;
}

// The report is built from the image as it stands when the command starts.
report::Report Session::BuildCurrentReport() {
    const report::ReportContext context{FileNameOf(files_.CurrentFileName()), Now(), Engine().ZLVersion(),
                                        QCoreApplication::applicationVersion().toStdString(),
                                        Engine().Caps().quitEntries(), &report::PaintedMetrics()};
    return report::BuildReport(config_.image, settings_, context);
}

// The printer is looked up first, while the File menu waits: without one the user learns why the
// report goes into a PDF file before choosing it; a queue that takes no jobs is told at once.
void Session::Print() {
    if (!Allows().files) return;
    emit message(QString());
    const report::Report report = BuildCurrentReport();
    SetPrinting(true);
    const PrinterLookup printer = dialogs_.FindPrinter();
    SetPrinting(false);
    const lang::PrintTexts& t = lang::Print(Lang());
    if (printer.answer != PrinterLookup::Answer::Printer) {
        const bool none = printer.answer == PrinterLookup::Answer::NoPrinter;
        prompter_.Information(kProgramTitle, Text(none ? t.NoPrinter : t.NoAnswer));
        if (const std::optional<QString> pdf = AskReportFile()) return WriteReportPdf(report, *pdf);
        emit fileNameChanged();
        return;
    }
    if (!printer.accepting) {
        prompter_.Information(kProgramTitle, Text(t.PrintFailed) + "\n" + PrinterText(t.NotAccepting, printer.name));
        emit fileNameChanged();
        return;
    }
    PrintOn(report, printer);
}

void Session::ExportPdf() {
    if (!Allows().files) return;
    emit message(QString());
    const report::Report report = BuildCurrentReport();
    if (const std::optional<QString> pdf = AskReportFile())
        WriteReportPdf(report, *pdf);
    else
        emit fileNameChanged();
}

// While the preview is open, and prints perhaps, the window counts as printing.
void Session::PrintPreview() {
    if (!Allows().files) return;
    SetPrinting(true);
    dialogs_.Preview(BuildCurrentReport());
    SetPrinting(false);
}

void Session::ShowPageProgress(int page) {
    const lang::ReportTexts& t = lang::Report(Lang());
    emit message(Text(t.Printing) + Text(t.Page) + QString::number(page));
}

// While the pages are painted the window repaints and refuses to close, but takes no input.
void Session::WriteReportPdf(const report::Report& report, const QString& pdf) {
    SetPrinting(true);
    const std::string failed = WhileBusy([&] {  // why the PDF was not written; empty when it was
        return report::WriteReportPdf(pdf.toStdString(), report, [this](int page) {
            ShowPageProgress(page);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    SetPrinting(false);
    if (!failed.empty())
        prompter_.Information(kProgramTitle, QString(kDiskErrorText) + ": " + QString::fromStdString(failed));
    emit fileNameChanged();
}

// The job is painted and handed over off the window's thread, which goes on meanwhile: the File
// menu waits and closing is refused until the queue has answered.
void Session::PrintOn(const report::Report& report, const PrinterLookup& printer) {
    SetPrinting(true);
    printCursor_ = std::make_unique<BusyCursor>();
    dialogs_.Print(report, printer.name, [this](int page) { ShowPageProgress(page); },
                   [this, printer](const PrintOutcome& outcome) {
                       printCursor_.reset();
                       SetPrinting(false);
                       emit fileNameChanged();
                       Post([this, printer, outcome] { ShowPrintOutcome(printer, outcome); });
                   });
}

// The status bar tells which printer took the job; a job not taken is told in the failure box.
void Session::ShowPrintOutcome(const PrinterLookup& printer, const PrintOutcome& outcome) {
    const lang::PrintTexts& t = lang::Print(Lang());
    if (outcome.taken) {
        emit message(" " + PrinterText(printer.stopped ? t.TakenStopped : t.Taken, printer.name));
        return;
    }
    QString text = Text(t.PrintFailed);
    if (!outcome.reason.isEmpty()) text += "\n" + PrinterText(t.NotTaken, printer.name, outcome.reason);
    prompter_.Information(kProgramTitle, text);
}

// What the dialog changed, with what a change of controller type does to the image (the display
// rules), is one step named after the dialog.
void Session::EditSettings() {
    if (!Allows().replace) return;
    const ProgramSettings before = settings_;
    if (dialogs_.EditSettings(settings_)) {
        emit languageChanged();
        ShowCableStatus(cableStatus_, zlClock_);  // the port panel too, not at the next status datagram
        const std::string caption = lang::Settings(Lang()).Caption;
        history_->SettingsChanged(before, caption, [&] { config_.Change(caption, [](TIOBuffer&) {}); });
    }
    emit imageReplaced();
    emit stampsChanged();
}

}  // namespace wex
