#pragma once
// The program's side of the link without windows: an image, settings for a pseudo-terminal as
// COM1, the link engine on SerialLink, and a view that records what it is shown.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/ProgrammingSession.h"
#include "link/qt/SerialLink.h"
#include "tests/support/RecordingLinkView.h"

namespace wex::e2e {

using SteadyClock = std::chrono::steady_clock;

// Also counts the status datagrams answered and notes when each transfer began.
struct RecordingView : test::RecordingLinkView {
    int statusAnswers = 0;
    std::optional<SteadyClock::time_point> transferStarted;  // the last read or programming began
    std::vector<SteadyClock::time_point> transfersStarted;   // every one

    void ShowCableStatus(CableStatus status, const std::string& detail) override;
};

class LinkRig {
public:
    // The device becomes COM`port`, which is the port chosen.
    LinkRig(const std::string& device, int typeZL, int port = 1);

    LinkEngine& Engine() { return link_.Engine(); }
    SerialLink& Link() { return link_; }

    // Each waits for the controller's status datagram, starts its operation and runs it to its
    // end; the result is the error shown on the way, empty when none.
    std::string Read();  // into a new image
    std::string Program();  // the image, compacted first as the program does
    // The same with the steps around it that `steps` chooses, the backup saved by `save`.
    std::string ProgramGuarded(SessionSteps steps, const ProgrammingSession::SaveBackup& save,
                               SessionOutcome& outcome);
    std::string SetClock();
    // Runs until `n` more status datagrams have been answered.
    bool WaitForStatus(int n);

    ProgramSettings settings;
    Configuration config;
    RecordingView view;

private:
    std::string Run(const std::function<void()>& start);
    std::string Silence() const;

    SerialLink link_;
};

}  // namespace wex::e2e
