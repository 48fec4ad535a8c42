// The Print command: the report on the default printer, or into a PDF file where the system has
// no printer.
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>

#include "lang/Wexlang.h"
#include "lang/WexlangPrint.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "ui/BusyCursor.h"
#include "ui/Wexmain.h"
#include "widgets/Prompter.h"

namespace wex {
namespace {

// The print job and the PDF are named after the configuration file.
QString ReportName(const std::string& currentFile) {
    const QString base = QFileInfo(QString::fromStdString(currentFile)).completeBaseName();
    return base.isEmpty() ? QString("Wex") : base;
}

}  // namespace

void TMainForm::PrintFileClick() {
    MessPanel->clear();
    PrintReport();
    ShowMessFileName();
}

std::optional<QString> TMainForm::AskReportFile() {
    const std::optional<QString> path = prompter_.ReportFileName(
        Lang(), QString::fromStdString(settings_.LastOpenSavePath), ReportName(files_.CurrentFileName()) + ".pdf");
    if (!path || (QFileInfo::exists(*path) && !prompter_.Overwrite(Lang(), *path))) return std::nullopt;
    return path;
}

// The pages are built from the image as it stands when the command starts. While they are painted
// the window repaints and refuses to close, but takes no input.
void TMainForm::PrintReport() {
    const report::ReportContext context{FileNameOf(files_.CurrentFileName()), Now(),
                                        link_ ? Engine().ZLVersion() : std::string(),
                                        QCoreApplication::applicationVersion().toStdString(),
                                        link_ ? Engine().Caps().quitEntries() : kQuitTransmitterCount,
                                        &report::PaintedMetrics()};
    const report::Report report = report::BuildReport(config_.image, settings_, context);
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    std::optional<QString> pdf;
    if (printer.isNull() && !(pdf = AskReportFile())) return;

    const lang::ReportTexts& t = lang::Report(Lang());
    const auto progress = [this, &t](int page) {
        MessPanel->setText(QString::fromUtf8(t.Printing) + QString::fromUtf8(t.Page) + QString::number(page));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    Fichier->menuAction()->setEnabled(false);
    SetPrinting(true);
    const bool printed = WhileBusy([&] {
        if (pdf) return report::WriteReportPdf(*pdf, report, progress);
        QPrinter device(printer, QPrinter::HighResolution);
        device.setDocName(ReportName(files_.CurrentFileName()));
        device.setCreator(QString::fromStdString(report.creator));
        return report::PaintReport(device, report.pages, progress);
    });
    SetPrinting(false);
    Fichier->menuAction()->setEnabled(true);
    if (!printed)
        prompter_.Information(kProgramTitle, pdf ? QString(kDiskErrorText) : QString::fromUtf8(lang::Print(Lang()).PrintFailed));
}

}  // namespace wex
