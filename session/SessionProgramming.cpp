// The backup of the controller before a programming and the check after it.
#include "files/Backups.h"
#include "lang/WexlangBackup.h"
#include "link/LinkTexts.h"
#include "link/qt/SerialLink.h"
#include "session/Session.h"

namespace wex {

void Session::StartProgrammingSession(int usedTransmitters) {
    const ProgrammingTarget target{Engine().Caps(), settings_.TXs, settings_.Slaves};
    const SessionSteps steps{settings_.BackupBeforeProgramming, settings_.CheckAfterProgramming};
    programming_->Start(
        usedTransmitters, target, steps, Lang(), [this](const TIOBuffer& copy) { return SaveControllerBackup(copy); },
        [this](const SessionOutcome& outcome) { ShowProgrammingOutcome(outcome); });
    TellAllowed();
}

std::string Session::SaveControllerBackup(const TIOBuffer& copy) {
    const BackupResult saved = SaveBackup(BackupsFolder(), copy, LocalClock(), Engine().ZLVersion());
    if (saved.error.empty()) Trace("Sauvegarde " + saved.path);
    return saved.error;
}

// Called from inside the link's handlers, so every box is posted. A check that could not be made,
// or that found the controller holding anything but what was sent, is never shown as a success.
void Session::ShowProgrammingOutcome(const SessionOutcome& outcome) {
    TellAllowed();  // the programming has ended
    const QString message = QString::fromStdString(SessionEndText(Lang(), outcome, "\n"));
    const auto error = [this, message] { Post([this, message] { prompter_.Error(kProgramTitle, message); }); };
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
    Post([this, differences] { ShowDifferences(lang::Backup(Lang()).Differs, differences); });
}

}  // namespace wex
