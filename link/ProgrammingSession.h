#pragma once
// A programming guarded on both sides: the controller is first read into a copy of its own, which
// the caller saves, and read back after the programming to check that it holds what was sent.
// Each step starts only when the one before it succeeded; the configuration, its snapshot and its
// file are never touched by the two reads.
#include <functional>
#include <optional>
#include <string>

#include "link/LinkEngine.h"
#include "link/ProgrammedImage.h"

namespace wex {

struct SessionSteps {
    bool backup = true;
    bool check = true;
};

enum class SessionEnd {
    BackupNotRead,   // the controller has not been programmed; `cause` is the link error
    BackupNotSaved,  // the controller has not been programmed; `why` says why
    NotProgrammed,   // the programming failed; its link error has been shown
    Programmed,      // without a check
    CheckNotRead,    // programmed, but the read back failed; `cause` is the link error
    Checked,         // programmed and read back: compare `expected` with `held`
};

// The two reads leave their link error to the session's end, to be shown before what it means
// (SessionEndText); the programming's own error is shown by the engine.
struct SessionOutcome {
    SessionEnd end = SessionEnd::NotProgrammed;
    std::optional<LinkErrorCode> cause;
    std::string why;
    TIOBuffer expected;  // Checked: what the controller would hold had it stored all that was sent
    TIOBuffer held;      // Checked: what it holds
};

class ProgrammingSession {
public:
    // Saves the copy read before the programming; empty when saved, else the reason it was not.
    using SaveBackup = std::function<std::string(const TIOBuffer& copy)>;
    using Ended = std::function<void(const SessionOutcome& outcome)>;

    // `programmed` is the image the engine programs: the configuration's.
    ProgrammingSession(LinkEngine& engine, const TIOBuffer& programmed);

    // `lang` gives the defaults of the images read. Ends by calling `ended`, once.
    void Start(int usedTransmitters, const ProgrammingTarget& target, SessionSteps steps, int lang, SaveBackup save,
               Ended ended);
    // The exchange running, counted from 1, and how many the session has; both 0 while none runs.
    int Step() const { return step_; }
    int Steps() const { return step_ == 0 ? 0 : int{steps_.backup} + 1 + int{steps_.check}; }

private:
    void ReadBackup();
    void BackupRead(bool completed);
    void Program();
    void Programmed(bool completed);
    void ReadBack();
    void ReadBackDone(bool completed);
    void Read(void (ProgrammingSession::*done)(bool), ExchangeMessages messages);
    void End(SessionEnd end, std::string why = {});

    LinkEngine& engine_;
    const TIOBuffer& programmed_;
    int used_ = 0;
    ProgrammingTarget target_;
    SessionSteps steps_;
    int step_ = 0;
    int lang_ = 3;
    SaveBackup save_;
    Ended ended_;
    TIOBuffer sent_;  // the image as the programming sent it
    SessionOutcome outcome_;
};

}  // namespace wex
