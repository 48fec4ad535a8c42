#include "app/cli/CliLinkView.h"

#include <iostream>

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

void CliLinkView::AppendCablePanel(const std::string& text) {
    std::cerr << text << std::flush;
    inProgress_ = true;
}

void CliLinkView::SetMessPanel(const std::string& text) {
    if (!text.empty()) Print(Trimmed(text));
}

void CliLinkView::ShowLinkError(const std::string& message) {
    error_ = message;
    Print("wexcli: " + message);
}

void CliLinkView::EndProgress() {
    if (!inProgress_) return;
    std::cerr << '\n';
    inProgress_ = false;
}

}  // namespace wex::cli
