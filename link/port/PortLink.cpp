#include "link/port/PortLink.h"

#include <thread>

namespace wex {
namespace {

constexpr int kDrainMs = 1000;

using std::chrono::milliseconds;
using std::chrono::steady_clock;

}  // namespace

PortLink::PortLink(Configuration& config, ProgramSettings& settings, LinkView& view, Clock clock)
    : settings_(settings), view_(view), engine_(config, settings, *this, view, std::move(clock)) {
    OpenPort();
    engine_.ShowLinkStatus(PanelEvent::Refresh);
}

bool PortLink::OpenPort() {
    if (settings_.CablePort < 1 || settings_.CablePort > 4) return false;
    if (const auto failure = port_.Open(ComDeviceName(settings_, settings_.CablePort))) {
        TellOpenFailure(*failure, engine_, view_, false);
        return false;
    }
    engine_.PortOpened();
    return true;
}

void PortLink::ClosePort() {
    timerDue_.reset();
    port_.Close(kDrainMs);
    engine_.PortClosed();
}

bool PortLink::RunUntil(const std::function<bool()>& done, int quietMs) {
    int progress = engine_.ProgressCount();
    Instant quietEnd = steady_clock::now() + milliseconds(quietMs);
    while (!done()) {
        if (!HandleNextEvent(quietEnd)) return false;
        if (engine_.ProgressCount() != progress) {
            progress = engine_.ProgressCount();
            quietEnd = steady_clock::now() + milliseconds(quietMs);
        }
    }
    return true;
}

bool PortLink::HandleNextEvent(Instant until) {
    for (;;) {
        const Instant now = steady_clock::now();
        if (timerDue_ && *timerDue_ <= now) {
            timerDue_.reset();
            engine_.TimerExpired();
            return true;
        }
        if (now >= until) return false;
        const Instant next = timerDue_ ? std::min(*timerDue_, until) : until;
        const auto waitMs = std::chrono::ceil<milliseconds>(next - now).count();
        if (!port_.IsOpen()) {
            std::this_thread::sleep_until(next);
            continue;
        }
        received_.clear();
        switch (port_.Receive(received_, static_cast<int>(waitMs))) {
        case SerialPort::Received::Quiet: continue;
        case SerialPort::Received::Bytes: engine_.BytesArrived(received_); return true;
        case SerialPort::Received::Gone: PortLost(); return true;
        }
    }
}

// A device that goes away while open cannot be used any more: what was still queued is dropped,
// since writing it would only fail again.
void PortLink::PortLost() {
    engine_.SetPortTrouble(PortTrouble::Disconnected);
    timerDue_.reset();
    port_.Close(0);
    engine_.PortClosed();
}

void PortLink::Write(std::span<const std::uint8_t> bytes) { port_.Write(bytes); }

void PortLink::DiscardInput() { port_.DiscardInput(); }

void PortLink::StartTimer(int ticks) { timerDue_ = steady_clock::now() + milliseconds(ticks * kTickMs); }

}  // namespace wex
