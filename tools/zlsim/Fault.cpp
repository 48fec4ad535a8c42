#include "tools/zlsim/Fault.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace zlsim {
namespace {

constexpr std::pair<const char*, FaultKind> kKinds[] = {
    {"crc", FaultKind::Crc},
    {"silence", FaultKind::Silence},
    {"nak250", FaultKind::Nak250},
    {"unknown-item", FaultKind::UnknownItem},
    {"bad-length", FaultKind::BadLength},
    {"noise", FaultKind::Noise},
    {"wrong-header", FaultKind::WrongHeader},
    {"store-wrong", FaultKind::StoreWrong},
};

constexpr int kFirstTransmittersAnswer = 3;

std::optional<FaultKind> KindNamed(const std::string& name) {
    for (const auto& [text, kind] : kKinds)
        if (name == text) return kind;
    return std::nullopt;
}

std::optional<int> Positive(const std::string& text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 1) return std::nullopt;
    return n;
}

}  // namespace

std::optional<Fault> ParseFault(const std::string& text) {
    const auto at = text.find('@');
    const auto kind = KindNamed(text.substr(0, at));
    if (!kind) return std::nullopt;
    if (at == std::string::npos && *kind == FaultKind::StoreWrong)
        return Fault{*kind, Phase::Program, kFirstTransmittersAnswer};
    if (at == std::string::npos) return Fault{*kind, std::nullopt, 1};
    std::string when = text.substr(at + 1);
    std::optional<Phase> phase;
    if (when.starts_with("read:")) {
        phase = Phase::Read;
        when.erase(0, 5);
    } else if (when.starts_with("prog:")) {
        phase = Phase::Program;
        when.erase(0, 5);
    }
    const auto n = Positive(when);
    if (!n) return std::nullopt;
    return Fault{*kind, phase, *n};
}

void FaultSchedule::Add(const Fault& fault) { pending_.push_back({fault, 0}); }

std::optional<FaultKind> FaultSchedule::Take(Phase phase, int nthInPhase) {
    for (Pending& p : pending_)
        if (!p.fault.phase) ++p.seen;
    // ">=": a fault that could not fire at its own datagram (another one did) fires at the next.
    const auto due = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.fault.phase ? *p.fault.phase == phase && nthInPhase >= p.fault.n : p.seen >= p.fault.n;
    });
    if (due == pending_.end()) return std::nullopt;
    const FaultKind kind = due->fault.kind;
    pending_.erase(due);
    return kind;
}

}  // namespace zlsim
