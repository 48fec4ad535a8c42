// The controller commands: read, program, set the clock, choose the port, the checks before
// programming, and what the link tells.
#include <QCursor>
#include <QGuiApplication>
#include <QPalette>
#include <utility>

#include "lang/Wexlang.h"
#include "link/LinkTexts.h"
#include "link/ProgrammingChecks.h"
#include "link/qt/SerialLink.h"
#include "model/TableOps.h"
#include "session/BusyCursor.h"
#include "session/Session.h"
#include "session/UndoHistory.h"

namespace wex {
namespace {

QColor PanelColour(PanelColor color) {
    switch (color) {
    case PanelColor::Yellow: return Qt::yellow;
    case PanelColor::Lime: return QColor(0, 255, 0);
    case PanelColor::ButtonFace: break;
    }
    return QGuiApplication::palette().color(QPalette::Button);
}

}  // namespace

// The image starts afresh as with New, but the history goes on: once the read has ended, whether
// it completed or not, it is one step that gives back the configuration it replaced.
void Session::Read() {
    if (!Allows().replace) return;
    const lang::MainTexts& texts = lang::Main(Lang());
    if (!prompter_.ConfirmOkCancel(texts.ConfirmationTitle, texts.ConfirmRead)) return;
    if (!CheckZLType()) return;
    AskSaveChanges();
    readFrom_ = config_.image;
    FreshImage();
    Engine().StartReading();
    TellAllowed();
}

void Session::RecordRead() {
    if (!readFrom_) return;
    const TIOBuffer read = config_.image;
    config_.image = *std::exchange(readFrom_, std::nullopt);
    if (!history_->LeadsToTheImage()) history_->Clear();  // something wrote into the image being filled
    config_.Change(QString::fromUtf8(lang::Menu(Lang()).ReadZL).remove('&').toStdString(),
                   [&](TIOBuffer& image) { image = read; });
}

// The programming stamps and the quiet re-save follow when the transfer has ended
// (ProgrammingFinished); the backup before it and the check after it are in SessionProgramming.cpp.
void Session::Program() {
    if (!Allows().replace) return;
    const lang::MainTexts& texts = lang::Main(Lang());
    const bool fiveHundredOnType3 = settings_.TypeZL == 3 && settings_.TXs == 500;
    if (!prompter_.ConfirmOkCancel(texts.ConfirmationTitle,
                                   fiveHundredOnType3 ? texts.ConfirmWrite500 : texts.ConfirmWrite))
        return;
    // The compaction is a step of its own: undoing it leaves the table as the user arranged it.
    int used = 0;
    WhileBusy([&] {
        return config_.Change(lang::Menu(Lang()).Compact,
                              [&](TIOBuffer& image) { used = CompactTransmitters(image); });
    });
    emit imageReplaced();
    AskSaveChanges();
    if (!CheckZLType()) return;
    CheckNumberOfAckTXAgainstZL();
    CheckZLVersionForNewParams();
    CheckTransmittersAgainstTXs(used);
    StartProgrammingSession(used);
}

void Session::SetClock() {
    if (!Allows().replace) return;
    Engine().SetClockDialogOpen(true);
    Beep();
    const bool setClock = prompter_.SetDateAndTime(Lang());
    Engine().SetClockDialogOpen(false);
    if (!setClock) return;
    Engine().StartSettingClock();
    TellAllowed();
}

void Session::SelectPort(int port) { link_->SelectPort(port); }

bool Session::CheckZLType() { return Engine().CheckZLType(); }

void Session::CheckNumberOfAckTXAgainstZL() {
    if (OnlyFiveAckTransmittersNotice(config_.image, Engine().Caps()))
        prompter_.Information(kProgramTitle, lang::Main(Lang()).OnlyFiveAckTransmitters);
}

void Session::CheckZLVersionForNewParams() {
    if (NewParamsNotSupportedNotice(Engine().Caps()))
        prompter_.Information(kProgramTitle, lang::Main(Lang()).NewParamsNotSupported);
}

// Only the first TXs entries are sent; without this notice the transfer would end "successful"
// with call points left out.
void Session::CheckTransmittersAgainstTXs(int usedTransmitters) {
    if (TransmittersBeyondTxsNotice(usedTransmitters, settings_.TXs))
        prompter_.Information(kProgramTitle, QString::fromStdString(lang::BeyondTxsNotice(Lang(), settings_.TXs)));
}

void Session::ShowCableStatus(CableStatus status, const std::string& zlClock) {
    cableStatus_ = status;
    zlClock_ = zlClock;
    emit cableStatusChanged(QString::fromStdString(CableStatusText(Lang(), status, zlClock)),
                            PanelColour(CableStatusColor(status)));
}

void Session::AddProgressMark() { emit progressMarked(); }

void Session::ShowLinkMessage(LinkMessage message) {
    emit this->message(QString::fromStdString(LinkMessageText(Lang(), message)));
}

// The link asks for the normal cursor on every status datagram; only a change touches the cursor.
void Session::SetBusyCursor(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void Session::Beep() { prompter_.Beep(); }

// The link reports its errors from inside its receive and timer handlers. A modal box opened there
// would keep the port from delivering more bytes until it is closed, so the status datagrams
// would go unanswered under it; the box opens once the handler has returned.
void Session::ShowLinkError(LinkErrorCode code) {
    const QString text = QString::fromStdString(LinkErrorText(Lang(), code));
    Post([this, text] { prompter_.Error(kProgramTitle, text); });
}

// Raised by the check before a command, outside any handler.
void Session::ShowTypeMismatch() { prompter_.Error(kProgramTitle, QString::fromStdString(TypeMismatchText(Lang()))); }

// A port that fails while open is told from the port's error handler.
void Session::ShowPortError(const std::string& description) {
    const QString text = QString::fromStdString(description);
    Post([this, text] { prompter_.Error(kProgramTitle, text); });
}

void Session::EnableLinkCommands(bool enabled) {
    linkUp_ = enabled;
    TellAllowed();
}

void Session::ShowClocks(const std::string& pcTime, const std::string& zlClock) {
    prompter_.ShowClocks(QString::fromStdString(pcTime), QString::fromStdString(zlClock));
}

void Session::ConfigurationChanged() { emit imageReplaced(); }

// The file is saved again, keeping its modification stamp, so that it records the programming;
// an imported file is not rewritten without the user choosing a name.
void Session::ProgrammingFinished() {
    if (!config_.IsModified() && !files_.CurrentFileName().empty()) {
        const FileResult result = files_.SaveConfigFile(true);
        if (result.Ok()) history_->MarkSaved();
        if (result.status != FileStatus::NeedsSaveAs && !result.Ok()) Post([this, result] { Succeeded(result); });
    }
    emit stampsChanged();
}

// A programming with its backup and check is more than one exchange: the bar says which runs.
void Session::ShowProgress(int done, int total) {
    const int steps = Steps();
    emit progressChanged(done, total,
                         steps > 1 ? QString("%1/%2  %p%").arg(Step()).arg(steps) : QString("%p%"));
}

void Session::Trace(const std::string& line) { emit traceLine(QString::fromStdString(line)); }

}  // namespace wex
