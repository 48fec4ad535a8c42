// The dialogs the main window opens itself: about box, project notes, trace window, and the
// settings dialog and the printer the session reaches through the window.
#include <QLabel>
#include <chrono>

#include "dialogs/WexAbout.h"
#include "dialogs/Wexcfg.h"
#include "dialogs/Wexuser.h"
#include "link/qt/WexTrace.h"
#include "ui/window/PrintWorker.h"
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

// A second is long for a print system that answers, and short beside the minutes of one that hangs.
PrinterLookup TMainForm::FindPrinter() { return printWorker_->FindPrinter(std::chrono::seconds(1)); }

void TMainForm::Print(const report::Report& report, const QString& printer, report::PageProgress progress,
                      std::function<void(const PrintOutcome&)> done) {
    printWorker_->Print(report, printer, std::move(progress), std::move(done));
}

// On the printer the print system last named, without waiting for it.
void TMainForm::Preview(const report::Report& report) {
    const PrinterLookup printer = printWorker_->Known();
    const QString name = printer.answer == PrinterLookup::Answer::Printer ? printer.name : QString();
    if (const std::string failed = ShowReportPreview(this, report, name); !failed.empty())
        prompter_.Information(kProgramTitle, QString(kDiskErrorText) + ": " + QString::fromStdString(failed));
}

}  // namespace wex
