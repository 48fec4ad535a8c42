// What the controller link shows on the main window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QTimer>

#include "link/LinkTexts.h"
#include "link/qt/WexTrace.h"
#include "widgets/Prompter.h"
#include "ui/pages/StatisticsPage.h"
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

void TMainForm::ShowCableStatus(CableStatus status, const std::string& zlClock) {
    CableComPanel->setText(QString::fromStdString(CableStatusText(Lang(), status, zlClock)));
    QPalette palette = CableComPanel->palette();
    palette.setColor(QPalette::Window, PanelColour(CableStatusColor(status)));
    CableComPanel->setPalette(palette);
}

void TMainForm::AddProgressMark() { CableComPanel->setText(CableComPanel->text() + "|"); }

void TMainForm::ShowLinkMessage(LinkMessage message) {
    MessPanel->setText(QString::fromStdString(LinkMessageText(Lang(), message)));
}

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

// The link reports its errors from inside its receive and timer handlers. A modal box opened there
// would keep the port from delivering more bytes until it is closed, so the status datagrams
// would go unanswered under it; the box opens once the handler has returned.
void TMainForm::AfterLinkHandler(std::function<void()> show) { QTimer::singleShot(0, this, std::move(show)); }

void TMainForm::ShowLinkError(LinkErrorCode code) {
    const QString message = QString::fromStdString(LinkErrorText(Lang(), code));
    AfterLinkHandler([this, message] { prompter_.Error(kProgramTitle, message); });
}

void TMainForm::ShowTypeMismatch() {
    prompter_.Error(kProgramTitle, QString::fromStdString(TypeMismatchText(Lang())));
}

void TMainForm::ShowPortError(const std::string& description) {
    prompter_.Error(kProgramTitle, QString::fromStdString(description));
}

void TMainForm::EnableLinkCommands(bool enabled) {
    linkUp_ = enabled;
    EnableCommands();
}

// While an exchange runs, a second one would take the port over half-way, and a new, opened or
// imported configuration, or another controller type or number of transmitters, would change the
// image being filled or sent under it: those commands, and undo and redo, wait for the exchange to end.
void TMainForm::EnableCommands() {
    const bool idle = !ExchangeRunning();
    history_->Hold(!idle);
    for (QAction* command : {ReadZL, WriteZL, VerifyZL, TimeZL}) command->setEnabled(linkUp_ && idle);
    for (QAction* command : {NewFile, OpenFile, OpenBackup, LastFile1, LastFile2, ImportCsv, General})
        command->setEnabled(idle);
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
        if (result.Ok()) history_->MarkSaved();
        if (result.status != FileStatus::NeedsSaveAs && !result.Ok())
            AfterLinkHandler([this, result] { Succeeded(result); });
    }
    StatisticsSheet->ShowProgrammed(config_.image, settings_.DatUS);
}

void TMainForm::ShowProgress(int done, int total) {
    ExchangeProgress->setVisible(total > 0);
    if (total <= 0) return;
    ExchangeProgress->setRange(0, total);
    ExchangeProgress->setValue(done);
    // A programming with its backup and check is more than one exchange: the bar says which runs.
    const int steps = session_ ? session_->Steps() : 0;
    ExchangeProgress->setFormat(steps > 1 ? QString("%1/%2  %p%").arg(session_->Step()).arg(steps) : QString("%p%"));
}

void TMainForm::Trace(const std::string& line) {
    if (trace_) trace_->AddLine(QString::fromStdString(line));
}

}  // namespace wex
