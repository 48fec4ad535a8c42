#pragma once
// A link view that records everything the engine shows, for tests that check it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "link/LinkEngine.h"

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
    std::function<void()> whileErrorShown;  // what the port delivers while the modal box is open

    void SetCablePanel(const std::string& text, PanelColor c) override { panel = text, color = c; }
    void AppendCablePanel(const std::string& text) override { panel += text; }
    void SetMessPanel(const std::string& text) override { mess = text; }
    void SetBusyCursor(bool b) override { busy = b; }
    void Beep() override { ++beeps; }
    void ShowLinkError(const std::string& message) override {
        errors.push_back(message);
        if (whileErrorShown) whileErrorShown();
    }
    void EnableLinkCommands(bool enabled) override { commandsEnabled = enabled; }
    void ShowClocks(const std::string& pc, const std::string& zl) override { clocks.emplace_back(pc, zl); }
    void ConfigurationChanged() override { ++changes; }
    void ProgrammingFinished() override { ++finished; }
    void Trace(const std::string& line) override { trace.push_back(line); }
};

}  // namespace wex::test
