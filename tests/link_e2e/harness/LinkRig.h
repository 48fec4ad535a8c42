#pragma once
// The program's side of the link without windows: an image, settings for a pseudo-terminal as
// COM1, the link engine on SerialLink, and a view that records what it is shown.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lang/Wexlang.h"
#include "link/LinkTexts.h"
#include "link/qt/SerialLink.h"

namespace wex::e2e {

using SteadyClock = std::chrono::steady_clock;

struct RecordingView : LinkView {
    std::string panel;
    PanelColor color = PanelColor::ButtonFace;
    bool commandsEnabled = false;
    int beeps = 0;
    std::vector<std::string> errors;
    std::string mess;
    int statusAnswers = 0;
    int programmed = 0;
    std::vector<std::string> trace;
    std::optional<SteadyClock::time_point> transferStarted;  // read or programming began

    // The view's texts in English.
    void ShowCableStatus(CableStatus status, const std::string& zlClock) override;
    void AddProgressMark() override { panel += "|"; }
    void ShowLinkMessage(LinkMessage message) override { mess = LinkMessageText(lang::English, message); }
    void SetBusyCursor(bool) override {}
    void Beep() override { ++beeps; }
    void ShowLinkError(LinkErrorCode code) override { errors.push_back(LinkErrorText(lang::English, code)); }
    void ShowTypeMismatch() override { errors.push_back(TypeMismatchText(lang::English)); }
    void ShowPortError(const std::string& description) override { errors.push_back(description); }
    void EnableLinkCommands(bool enabled) override { commandsEnabled = enabled; }
    void ShowClocks(const std::string&, const std::string&) override {}
    void ConfigurationChanged() override {}
    void ProgrammingFinished() override { ++programmed; }
    void Trace(const std::string& line) override { trace.push_back(line); }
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
