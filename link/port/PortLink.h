#pragma once
// The controller link of the command line: the COM port of the CablePort setting on SerialPort,
// and the one-shot link timer, driving the LinkEngine from a loop of its own. The loop runs only
// while the caller waits for the engine to reach a state; between those waits nothing is received.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "link/LinkEngine.h"
#include "link/port/LocalClock.h"
#include "link/port/SerialPort.h"

namespace wex {

class PortLink : public LinkPort {
public:
    using Clock = std::function<CivilDateTime()>;
    PortLink(Configuration& config, ProgramSettings& settings, LinkView& view, Clock clock = LocalClock);

    LinkEngine& Engine() { return engine_; }

    // Opens COM n of the CablePort setting; false when no port is chosen or it cannot be opened.
    bool OpenPort();
    // What the engine left queued still goes out, e.g. the end datagram 25.
    void ClosePort();

    // Runs the link until `done` holds after one of its events, or until `quietMs` pass in which
    // the engine exchanged no datagram of an operation. Returns whether `done` holds.
    bool RunUntil(const std::function<bool()>& done, int quietMs);

    void Write(std::span<const std::uint8_t> bytes) override;
    void DiscardInput() override;
    void StartTimer(int ticks) override;

private:
    using Instant = std::chrono::steady_clock::time_point;
    // One event: bytes, the timer, or the loss of the port; false when none came before `until`.
    bool HandleNextEvent(Instant until);
    void PortLost();

    ProgramSettings& settings_;
    LinkView& view_;
    SerialPort port_;
    LinkEngine engine_;
    std::optional<Instant> timerDue_;
    std::vector<std::uint8_t> received_;
};

}  // namespace wex
