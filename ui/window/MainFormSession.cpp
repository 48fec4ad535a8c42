// The window showing the session: what it tells by its signals, and the commands and controls
// held by what it allows.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "link/qt/SerialLink.h"
#include "link/qt/WexTrace.h"
#include "session/UndoHistory.h"
#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::ShowSession() {
    wex::Session& session = *session_;
    connect(&session, &wex::Session::imageReplaced, this, &TMainForm::DisplayConfiguration);
    connect(&session, &wex::Session::fileNameChanged, this, &TMainForm::ShowFileName);
    connect(&session, &wex::Session::stampsChanged, this, [this] { UpdatePages(PageUpdate::Stamps); });
    connect(&session, &wex::Session::datesCleared, this, [this] { UpdatePages(PageUpdate::DatesCleared); });
    connect(&session, &wex::Session::allowedChanged, this, &TMainForm::EnableCommands);
    connect(&session, &wex::Session::languageChanged, this, &TMainForm::ApplyLanguage);
    connect(&session, &wex::Session::message, MessPanel, &QLabel::setText);
    connect(&session, &wex::Session::cableStatusChanged, this, &TMainForm::ShowCableStatus);
    connect(&session, &wex::Session::progressMarked, this, [this] { CableComPanel->setText(CableComPanel->text() + "|"); });
    connect(&session, &wex::Session::progressChanged, this, &TMainForm::ShowProgress);
    connect(&session, &wex::Session::traceLine, &trace_, &TTrace::AddLine);
    // The link told its state while the session was made, before anyone listened.
    session.Engine().ShowLinkStatus(PanelEvent::Refresh);
    EnableCommands();
}

// The pages as a whole: a control, a grid's pop-up menu or drag, or a button that writes the image
// takes no input while the session does not allow editing.
void TMainForm::EnableCommands() {
    const Allowed allowed = session_->Allows();
    for (QAction* command : {ReadZL, WriteZL, VerifyZL, TimeZL}) command->setEnabled(allowed.exchange);
    for (QAction* command : {NewFile, OpenFile, OpenBackup, LastFile1, LastFile2, ImportCsv, General, FindZL})
        command->setEnabled(allowed.replace);
    Fichier->menuAction()->setEnabled(allowed.files);
    UpdatePages(PageUpdate::Allowed);
}

void TMainForm::ShowCableStatus(const QString& text, const QColor& colour) {
    CableComPanel->setText(text);
    QPalette palette = CableComPanel->palette();
    palette.setColor(QPalette::Window, colour);
    CableComPanel->setPalette(palette);
}

void TMainForm::ShowProgress(int done, int total, const QString& format) {
    ExchangeProgress->setVisible(total > 0);
    if (total <= 0) return;
    ExchangeProgress->setRange(0, total);
    ExchangeProgress->setValue(done);
    ExchangeProgress->setFormat(format);
}

void TMainForm::ShowFileName() {
    ShowMessFileName();
    FileValueLabel->setText(QString::fromStdString(FileNameOf(Files().CurrentFileName())));
}

void TMainForm::ShowMessFileName() {
    const QString path = QString::fromStdString(Files().CurrentFileName());
    MessPanel->setText(" " + path.toLower());
    MessPanel->setToolTip(path);
}


void TMainForm::ReadZLClick() { session_->Read(); }
void TMainForm::WriteZLClick() { session_->Program(); }
void TMainForm::TimeZLClick() { session_->SetClock(); }
void TMainForm::CableComClick(int port) { session_->SelectPort(port); }

}  // namespace wex
