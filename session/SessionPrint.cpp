// The Print command: the report on the default printer, or into a PDF file where the system has
// no printer; and the settings dialog.
#include <QCoreApplication>
#include <QFileInfo>

#include "lang/Wexlang.h"
#include "lang/WexlangPrint.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "session/BusyCursor.h"
#include "session/Session.h"
#include "session/UndoHistory.h"

namespace wex {
namespace {

// The print job and the PDF are named after the configuration file.
QString ReportName(const std::string& currentFile) {
    const QString base = QFileInfo(QString::fromStdString(currentFile)).completeBaseName();
    return base.isEmpty() ? QString("Wex") : base;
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

void Session::Print() {
    if (!Allows().files) return;
    emit message(QString());
    const report::Report report = BuildCurrentReport();
    std::optional<QString> pdf;
    if (!dialogs_.HasPrinter() && !(pdf = AskReportFile())) {
        emit fileNameChanged();
        return;
    }
    WriteReport(report, pdf);
}

void Session::ExportPdf() {
    if (!Allows().files) return;
    emit message(QString());
    const report::Report report = BuildCurrentReport();
    if (const std::optional<QString> pdf = AskReportFile())
        WriteReport(report, pdf);
    else
        emit fileNameChanged();
}

// While the preview is open, and prints perhaps, the window counts as printing.
void Session::PrintPreview() {
    if (!Allows().files) return;
    SetPrinting(true);
    dialogs_.Preview(BuildCurrentReport(), ReportName(files_.CurrentFileName()));
    SetPrinting(false);
}

// On the default printer, or into `pdf`. While the pages are painted the window repaints and
// refuses to close, but takes no input.
void Session::WriteReport(const report::Report& report, const std::optional<QString>& pdf) {
    const lang::ReportTexts& t = lang::Report(Lang());
    const auto progress = [this, &t](int page) {
        emit message(QString::fromUtf8(t.Printing) + QString::fromUtf8(t.Page) + QString::number(page));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    SetPrinting(true);
    std::string failed;  // why the PDF was not written
    const bool printed = WhileBusy([&] {
        if (pdf) return (failed = report::WriteReportPdf(pdf->toStdString(), report, progress)).empty();
        return dialogs_.Print(report, ReportName(files_.CurrentFileName()), progress);
    });
    SetPrinting(false);
    if (!printed)
        prompter_.Information(kProgramTitle, pdf ? QString(kDiskErrorText) + ": " + QString::fromStdString(failed)
                                                 : QString::fromUtf8(lang::Print(Lang()).PrintFailed));
    emit fileNameChanged();
}

// A change of controller type can change what the image may hold (the display rules): that
// adjustment is a step of its own, named after the dialog.
void Session::EditSettings() {
    if (!Allows().replace) return;
    const int typeBefore = settings_.TypeZL;
    if (dialogs_.EditSettings(settings_)) {
        emit languageChanged();
        ShowCableStatus(cableStatus_, zlClock_);  // the port panel too, not at the next status datagram
        history_->SwitchType(typeBefore, [this] { config_.Change(lang::Settings(Lang()).Caption, [](TIOBuffer&) {}); });
    }
    emit imageReplaced();
    emit stampsChanged();
}

}  // namespace wex
