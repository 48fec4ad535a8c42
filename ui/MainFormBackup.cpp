// The backup of the controller before a programming, the check after it, and opening a backup.
#include <QAction>
#include <QDir>

#include "files/Backups.h"
#include "lang/WexlangBackup.h"
#include "link/LinkTexts.h"
#include "link/qt/SerialLink.h"
#include "ui/Wexmain.h"

namespace wex {

void TMainForm::ApplyBackupMenuLanguage() { OpenBackup->setText(QString::fromUtf8(lang::Backup(Lang()).OpenBackup)); }

// The folder is made here, so that the dialog opens in it even before the first backup.
void TMainForm::OpenBackupClick() {
    AskSaveChanges();
    const QString folder = QString::fromStdString(BackupsFolder());
    QDir().mkpath(folder);
    const std::optional<QString> path = prompter_.OpenFileName(Lang(), QDir::toNativeSeparators(folder));
    AfterOpen(path && Load(path->toStdString()));
}

void TMainForm::StartProgrammingSession(int usedTransmitters) {
    const ProgrammingTarget target{Engine().Caps(), settings_.TXs, settings_.Slaves};
    const SessionSteps steps{settings_.BackupBeforeProgramming, settings_.CheckAfterProgramming};
    session_->Start(
        usedTransmitters, target, steps, Lang(), [this](const TIOBuffer& copy) { return SaveControllerBackup(copy); },
        [this](const SessionOutcome& outcome) { ShowProgrammingOutcome(outcome); });
    EnableCommands();
}

std::string TMainForm::SaveControllerBackup(const TIOBuffer& copy) {
    const BackupResult saved = SaveBackup(BackupsFolder(), copy, LocalClock(), Engine().ZLVersion());
    if (saved.error.empty()) Trace("Sauvegarde " + saved.path);
    return saved.error;
}

// Called from inside the link's handlers, so every box opens once they have returned. A check that
// could not be made, or that found the controller holding anything but what was sent, is never
// shown as a success.
void TMainForm::ShowProgrammingOutcome(const SessionOutcome& outcome) {
    EnableCommands();  // the session has ended
    const QString message = QString::fromStdString(SessionEndText(Lang(), outcome, "\n"));
    const auto error = [this, message] { AfterLinkHandler([this, message] { prompter_.Error(kProgramTitle, message); }); };
    switch (outcome.end) {
    case SessionEnd::BackupNotRead: error(); return;
    case SessionEnd::BackupNotSaved:
        ShowLinkMessage(LinkMessage::None);
        Beep();
        error();
        return;
    case SessionEnd::CheckNotRead:
        ShowLinkMessage(LinkMessage::NotConfirmed);
        error();
        return;
    case SessionEnd::Checked: break;
    case SessionEnd::NotProgrammed:
    case SessionEnd::Programmed: return;
    }
    const std::vector<FieldDifference> differences = CompareImages(outcome.expected, outcome.held);
    if (differences.empty()) {
        ShowLinkMessage(LinkMessage::ProgrammingDone);
        return;
    }
    ShowLinkMessage(LinkMessage::NotConfirmed);
    Beep();
    AfterLinkHandler([this, differences] { ShowDifferences(lang::Backup(Lang()).Differs, differences); });
}

}  // namespace wex
