#pragma once
// A link view that shows nothing, for drivers of the engine that only watch the port.
#include "link/LinkEngine.h"

namespace wex::test {

struct NullLinkView : LinkView {
    void ShowCableStatus(CableStatus, const std::string&) override {}
    void AddProgressMark() override {}
    void ShowLinkMessage(LinkMessage) override {}
    void SetBusyCursor(bool) override {}
    void Beep() override {}
    void ShowLinkError(LinkErrorCode) override {}
    void ShowTypeMismatch() override {}
    void ShowPortError(const std::string&) override {}
    void EnableLinkCommands(bool) override {}
    void ShowClocks(const std::string&, const std::string&) override {}
    void ConfigurationChanged() override {}
    void ProgrammingFinished() override {}
    void Trace(const std::string&) override {}
};

}  // namespace wex::test
