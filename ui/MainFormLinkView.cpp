// What the controller link shows on the main window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>

#include "link/qt/WexTrace.h"
#include "widgets/Prompter.h"
#include "ui/StatisticsPage.h"
#include "ui/UndoHistory.h"
#include "ui/Wexmain.h"

namespace wex {
namespace {

QColor PanelColour(PanelColor color) {
    switch (color) {
    case PanelColor::Yellow: return Qt::yellow;
    case PanelColor::Lime: return QColor(0, 255, 0);
    case PanelColor::ButtonFace: break;
    }
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

void TMainForm::SetCablePanel(const std::string& text, PanelColor color) {
    CableComPanel->setText(QString::fromStdString(text));
    QPalette palette = CableComPanel->palette();
    palette.setColor(QPalette::Window, PanelColour(color));
    CableComPanel->setPalette(palette);
}

void TMainForm::AppendCablePanel(const std::string& text) {
    CableComPanel->setText(CableComPanel->text() + QString::fromStdString(text));
}

void TMainForm::SetMessPanel(const std::string& text) { MessPanel->setText(QString::fromStdString(text)); }

// The link asks for the normal cursor on every status datagram; only a change touches the cursor.
void TMainForm::SetBusyCursor(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TMainForm::Beep() { prompter_.Beep(); }

void TMainForm::ShowLinkError(const std::string& message) {
    prompter_.Error(kProgramTitle, QString::fromStdString(message));
}

void TMainForm::EnableLinkCommands(bool enabled) {
    for (QAction* command : {ReadZL, WriteZL, TimeZL}) command->setEnabled(enabled);
}

void TMainForm::ShowClocks(const std::string& pcTime, const std::string& zlClock) {
    prompter_.ShowClocks(QString::fromStdString(pcTime), QString::fromStdString(zlClock));
}

void TMainForm::ConfigurationChanged() { DisplayConfiguration(); }

// The file is saved again, keeping its modification stamp, so that it records the programming;
// an imported file is not rewritten without the user choosing a name.
void TMainForm::ProgrammingFinished() {
    if (!config_.IsModified() && !files_.CurrentFileName().empty()) {
        const FileResult result = files_.SaveConfigFile(true);
        if (result.status != FileStatus::NeedsSaveAs && Succeeded(result)) history_->MarkSaved();
    }
    StatisticsSheet->ShowProgrammed(config_.image, settings_.DatUS);
}

void TMainForm::ShowProgress(int done, int total) {
    ExchangeProgress->setVisible(total > 0);
    if (total <= 0) return;
    ExchangeProgress->setRange(0, total);
    ExchangeProgress->setValue(done);
}

void TMainForm::Trace(const std::string& line) { trace_->AddLine(QString::fromStdString(line)); }

}  // namespace wex
