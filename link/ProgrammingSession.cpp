#include "link/ProgrammingSession.h"

#include <utility>

namespace wex {

ProgrammingSession::ProgrammingSession(LinkEngine& engine, const TIOBuffer& programmed)
    : engine_(engine), programmed_(programmed) {}

void ProgrammingSession::Start(int usedTransmitters, const ProgrammingTarget& target, SessionSteps steps, int lang,
                               SaveBackup save, Ended ended) {
    used_ = usedTransmitters;
    target_ = target;
    steps_ = steps;
    lang_ = lang;
    save_ = std::move(save);
    ended_ = std::move(ended);
    outcome_ = {};
    if (steps_.backup)
        ReadBackup();
    else
        Program();
}

// Both reads go into the outcome's `held`: the copy first, the check later.
void ProgrammingSession::Read(void (ProgrammingSession::*done)(bool), ExchangeMessages messages) {
    outcome_.held.ResetImage(lang_);
    engine_.StartReadingInto(
        outcome_.held, [this, done](bool completed) { (this->*done)(completed); }, messages, ErrorTold::ByCaller);
}

void ProgrammingSession::ReadBackup() {
    step_ = 1;
    Read(&ProgrammingSession::BackupRead, {LinkMessage::BackingUp, LinkMessage::BackedUp});
}

void ProgrammingSession::BackupRead(bool completed) {
    if (!completed) return End(SessionEnd::BackupNotRead);
    if (std::string why = save_(outcome_.held); !why.empty()) return End(SessionEnd::BackupNotSaved, std::move(why));
    Program();
}

// With a check to follow, the end of the transfer is no success yet.
void ProgrammingSession::Program() {
    step_ = steps_.backup ? 2 : 1;
    const ExchangeMessages messages{LinkMessage::Programming,
                                    steps_.check ? LinkMessage::Checking : LinkMessage::ProgrammingDone};
    engine_.StartProgramming(used_, [this](bool completed) { Programmed(completed); }, messages);
}

void ProgrammingSession::Programmed(bool completed) {
    if (!completed) return End(SessionEnd::NotProgrammed);
    if (!steps_.check) return End(SessionEnd::Programmed);
    sent_ = programmed_;
    ReadBack();
}

void ProgrammingSession::ReadBack() {
    ++step_;
    Read(&ProgrammingSession::ReadBackDone, {LinkMessage::Checking, LinkMessage::Checking});
}

void ProgrammingSession::ReadBackDone(bool completed) {
    if (!completed) return End(SessionEnd::CheckNotRead);
    outcome_.expected = ProgrammedImage(sent_, outcome_.held, target_);
    End(SessionEnd::Checked);
}

void ProgrammingSession::End(SessionEnd end, std::string why) {
    outcome_.end = end;
    const bool readFailed = end == SessionEnd::BackupNotRead || end == SessionEnd::CheckNotRead;
    outcome_.cause = readFailed ? engine_.LastError() : std::nullopt;
    outcome_.why = std::move(why);
    step_ = 0;
    const Ended ended = std::exchange(ended_, {});
    save_ = {};
    ended(outcome_);
}

}  // namespace wex
