#include "app/cli/CliLinkView.h"

#include <iostream>

#include "lang/Wexlang.h"
#include "link/LinkTexts.h"

namespace wex::cli {
namespace {

// The panels' texts start with a blank that keeps them off the panel's edge.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

void CliLinkView::Print(const std::string& line) {
    EndProgress();
    std::cerr << line << '\n';
}

void CliLinkView::ShowCableStatus(CableStatus status, const std::string& detail) {
    status_ = Trimmed(CableStatusText(lang::English, status, detail));
}

void CliLinkView::AddProgressMark() {
    std::cerr << '|' << std::flush;
    inProgress_ = true;
}

// A panel that is shown the same text again shows no change, so no line is printed for it.
void CliLinkView::ShowLinkMessage(LinkMessage message) {
    const std::string text = LinkMessageText(lang::English, message);
    if (!text.empty() && message != lastMessage_) Print(Trimmed(text));
    lastMessage_ = message;
}

void CliLinkView::ShowLinkError(LinkErrorCode code) { Fail(LinkErrorText(lang::English, code)); }

void CliLinkView::ShowTypeMismatch() { Fail(TypeMismatchText(lang::English)); }

void CliLinkView::ShowPortError(const std::string& description) { error_ = description; }

void CliLinkView::Fail(const std::string& message) {
    error_ = message;
    Print("wexcli: " + message);
}

void CliLinkView::EndProgress() {
    if (!inProgress_) return;
    std::cerr << '\n';
    inProgress_ = false;
}

}  // namespace wex::cli
