#include "tests/link_e2e/harness/LinkRig.h"

#include "model/TableOps.h"
#include "tests/link_e2e/harness/LinkLoop.h"

namespace wex::e2e {
namespace {

constexpr int kQuietMs = 10'000;  // far beyond the engine's own 3.3 s time-out

ProgramSettings SettingsFor(const std::string& device, int typeZL, int port) {
    ProgramSettings settings;
    settings.Lang = 3;
    settings.TypeZL = typeZL;
    settings.CablePort = port;
    if (port >= 1 && port <= 4) settings.ComDevice[static_cast<std::size_t>(port - 1)] = device;
    return settings;
}

}  // namespace

void RecordingView::ShowCableStatus(CableStatus status, const std::string& detail) {
    RecordingLinkView::ShowCableStatus(status, detail);
    if (status == CableStatus::Transfer) {
        transferStarted = SteadyClock::now();
        transfersStarted.push_back(*transferStarted);
    }
    if (status == CableStatus::StatusAnswered) ++statusAnswers;
}

LinkRig::LinkRig(const std::string& device, int typeZL, int port)
    : settings(SettingsFor(device, typeZL, port)), link_(config, settings, view) {
    config.Renew(settings.Lang);
}

std::string LinkRig::Read() {
    return Run([this] {
        config.Renew(settings.Lang);
        Engine().StartReading();
    });
}

std::string LinkRig::Program() {
    const int used = CompactTransmitters(config.image);
    return Run([this, used] { Engine().StartProgramming(used); });
}

std::string LinkRig::ProgramGuarded(SessionSteps steps, const ProgrammingSession::SaveBackup& save,
                                    SessionOutcome& outcome) {
    const int used = CompactTransmitters(config.image);
    ProgrammingSession session(Engine(), config.image);
    const ProgrammingTarget target{Engine().Caps(), settings.TXs, settings.Slaves};
    return Run([&] {
        session.Start(used, target, steps, settings.Lang, save, [&](const SessionOutcome& ended) { outcome = ended; });
    });
}

std::string LinkRig::SetClock() {
    return Run([this] { Engine().StartSettingClock(); });
}

bool LinkRig::WaitForStatus(int n) {
    const int target = view.statusAnswers + n;
    return RunLinkUntil(link_, [&] { return view.statusAnswers >= target; }, kQuietMs);
}

// Why no status datagram was answered, for the failure message.
std::string LinkRig::Silence() const {
    std::string why = "no status datagram (port ";
    why += link_.Engine().PortOpen() ? "open" : "closed";
    why += ", panel \"" + view.panel + "\", " + std::to_string(view.statusAnswers) + " answered before";
    for (const std::string& error : view.errors) why += ", error \"" + error + "\"";
    return why + ")";
}

std::string LinkRig::Run(const std::function<void()>& start) {
    if (!RunLinkUntil(link_, [this] { return Engine().LinkUp(); }, kQuietMs)) return Silence();
    const std::size_t errorsBefore = view.errors.size();
    start();
    if (!RunLinkUntil(link_, [this] { return Engine().operation() == Operation::Idle; }, kQuietMs))
        return "operation did not end";
    return view.errors.size() > errorsBefore ? view.errors.back() : std::string();
}

}  // namespace wex::e2e
