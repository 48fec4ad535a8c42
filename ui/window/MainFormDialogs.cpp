// The dialogs the main window opens itself: about box, project notes, trace window, and the
// settings dialog and the printer the session reaches through the window.
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>

#include "dialogs/WexAbout.h"
#include "dialogs/Wexcfg.h"
#include "dialogs/Wexuser.h"
#include "link/qt/WexTrace.h"
#include "ui/window/ReportPreview.h"
#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::AboutClick() { ShowAbout(this, Lang()); }

// The dialog writes its hints into MessPanel; the file name comes back afterwards.
void TMainForm::NoteButtonClick() {
    EditNotes(this, config_, Lang(), [this](const QString& text) { MessPanel->setText(text); });
    ShowMessFileName();
}

void TMainForm::Image1DblClick() { trace_.show(); }

bool TMainForm::EditSettings(ProgramSettings& settings) { return wex::EditSettings(this, settings); }

bool TMainForm::HasPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool TMainForm::Print(const report::Report& report, const QString& jobName, const report::PageProgress& progress) {
    QPrinter device(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    device.setDocName(jobName);
    device.setCreator(QString::fromStdString(report.creator));
    return report::PaintReport(device, report.pages, progress);
}

void TMainForm::Preview(const report::Report& report, const QString& jobName) {
    if (const std::string failed = ShowReportPreview(this, report, jobName); !failed.empty())
        prompter_.Information(kProgramTitle, QString(kDiskErrorText) + ": " + QString::fromStdString(failed));
}

}  // namespace wex
