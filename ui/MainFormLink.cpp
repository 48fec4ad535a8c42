// The controller commands: read, program, set the clock, choose the port, and the checks before
// programming.
#include "link/ProgrammingChecks.h"
#include "link/qt/SerialLink.h"
#include "model/TableOps.h"
#include "ui/BusyCursor.h"
#include "widgets/Prompter.h"
#include "lang/Wexlang.h"
#include "ui/Wexmain.h"

namespace wex {

LinkEngine& TMainForm::Engine() { return link_->Engine(); }

void TMainForm::ReadZLClick() {
    if (!link_) return;
    const lang::MainTexts& texts = lang::Main(Lang());
    if (!prompter_.ConfirmOkCancel(texts.ConfirmationTitle, texts.ConfirmRead)) return;
    if (!CheckZLType()) return;
    NewConfiguration();
    Engine().StartReading();
    EnableCommands();
}

// The programming stamps and the quiet re-save follow when the transfer has ended
// (ProgrammingFinished); the backup before it and the check after it are in MainFormBackup.cpp.
void TMainForm::WriteZLClick() {
    if (!link_) return;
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
    DisplayConfiguration();
    AskSaveChanges();
    if (!CheckZLType()) return;
    CheckNumberOfAckTXAgainstZL();
    CheckZLVersionForNewParams();
    CheckTransmittersAgainstTXs(used);
    StartProgrammingSession(used);
}

void TMainForm::TimeZLClick() {
    if (!link_) return;
    Engine().SetClockDialogOpen(true);
    Beep();
    const bool setClock = prompter_.SetDateAndTime(Lang());
    Engine().SetClockDialogOpen(false);
    if (!setClock) return;
    Engine().StartSettingClock();
    EnableCommands();
}

void TMainForm::CableComClick(int port) {
    if (link_) link_->SelectPort(port);
}

bool TMainForm::CheckZLType() { return link_ && Engine().CheckZLType(); }

void TMainForm::CheckNumberOfAckTXAgainstZL() {
    if (link_ && OnlyFiveAckTransmittersNotice(config_.image, Engine().Caps()))
        prompter_.Information(kProgramTitle, lang::Main(Lang()).OnlyFiveAckTransmitters);
}

void TMainForm::CheckZLVersionForNewParams() {
    if (link_ && NewParamsNotSupportedNotice(Engine().Caps()))
        prompter_.Information(kProgramTitle, lang::Main(Lang()).NewParamsNotSupported);
}

// Only the first TXs entries are sent; without this notice the transfer would end "successful"
// with call points left out.
void TMainForm::CheckTransmittersAgainstTXs(int usedTransmitters) {
    if (TransmittersBeyondTxsNotice(usedTransmitters, settings_.TXs))
        prompter_.Information(kProgramTitle, QString::fromStdString(lang::BeyondTxsNotice(Lang(), settings_.TXs)));
}

}  // namespace wex
