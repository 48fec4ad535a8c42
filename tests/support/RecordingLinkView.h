#pragma once
// A link view that records everything the engine shows, worded as the program words it (English
// unless `lang` says otherwise), for tests that check it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lang/Wexlang.h"
#include "link/LinkEngine.h"
#include "link/LinkTexts.h"

namespace wex::test {

struct RecordingLinkView : LinkView {
    std::string panel;
    PanelColor color = PanelColor::ButtonFace;
    std::string mess;
    bool busy = false;
    int beeps = 0;
    std::vector<std::string> errors;
    bool commandsEnabled = false;
    std::vector<std::pair<std::string, std::string>> clocks;
    int changes = 0;
    int finished = 0;
    std::vector<std::string> trace;
    std::vector<std::pair<int, int>> progress;  // done, total of each report
    std::function<void()> whileErrorShown;  // what the port delivers while the modal box is open
    int lang = lang::English;               // of the texts recorded

    void ShowCableStatus(CableStatus status, const std::string& detail) override {
        panel = CableStatusText(lang, status, detail);
        color = CableStatusColor(status);
    }
    void AddProgressMark() override { panel += "|"; }
    void ShowLinkMessage(LinkMessage message) override { mess = LinkMessageText(lang, message); }
    void SetBusyCursor(bool b) override { busy = b; }
    void Beep() override { ++beeps; }
    void ShowLinkError(LinkErrorCode code) override {
        errors.push_back(LinkErrorText(lang, code));
        if (whileErrorShown) whileErrorShown();
    }
    void ShowTypeMismatch() override { errors.push_back(TypeMismatchText(lang)); }
    void ShowPortError(const std::string& description) override { errors.push_back(description); }
    void EnableLinkCommands(bool enabled) override { commandsEnabled = enabled; }
    void ShowClocks(const std::string& pc, const std::string& zl) override { clocks.emplace_back(pc, zl); }
    void ConfigurationChanged() override { ++changes; }
    void ProgrammingFinished() override { ++finished; }
    void Trace(const std::string& line) override { trace.push_back(line); }
    void ShowProgress(int done, int total) override { progress.emplace_back(done, total); }
};

}  // namespace wex::test
