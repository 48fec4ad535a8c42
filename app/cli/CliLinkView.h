#pragma once
// What the controller link shows, as lines on standard error in English: the message panel, one
// "|" per datagram, and the error boxes. The status panel is not printed: it is kept for the
// command, which reports a port it cannot use or a missing controller itself.
#include <string>

#include "link/LinkEngine.h"

namespace wex::cli {

class CliLinkView : public LinkView {
public:
    const std::string& Error() const { return error_; }  // the last error, or why the port failed; empty when none
    void ForgetError() { error_.clear(); }
    const std::string& Status() const { return status_; }  // the status panel's text, without its blank
    void Print(const std::string& line);                  // a line of the command's own

    void ShowCableStatus(CableStatus status, const std::string& detail) override;
    void AddProgressMark() override;
    void ShowLinkMessage(LinkMessage message) override;
    void SetBusyCursor(bool) override {}
    void Beep() override {}
    void ShowLinkError(LinkErrorCode code) override;
    void ShowTypeMismatch() override;
    void ShowPortError(const std::string& description) override;  // kept for the command to print with the port
    void EnableLinkCommands(bool) override {}
    void ShowClocks(const std::string&, const std::string&) override {}
    void ConfigurationChanged() override {}
    void ProgrammingFinished() override {}
    void Trace(const std::string&) override {}

private:
    void EndProgress();
    void Fail(const std::string& message);

    std::string error_;
    std::string status_;
    bool inProgress_ = false;
    LinkMessage lastMessage_ = LinkMessage::None;
};

}  // namespace wex::cli
