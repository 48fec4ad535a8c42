#pragma once
// A serial line of a given baud rate between zlsim and the program, 10 bits a byte in each
// direction. At baud 0 the line takes no time.
#include <chrono>
#include <cstdint>
#include <span>

#include "tools/zlsim/Pty.h"

namespace zlsim {

using SteadyClock = std::chrono::steady_clock;
using TimePoint = SteadyClock::time_point;

// Sleeps until an absolute time, so that a run of sleeps does not add up its oversleeping.
void SleepUntil(TimePoint t);

class LinePacer {
public:
    explicit LinePacer(int baud);
    bool Paced() const { return byteTime_.count() > 0; }

    // Sends `bytes`, each one byte time after the one before, the first once the line is free.
    void Write(const PseudoTerminal& terminal, std::span<const std::uint8_t> bytes);
    // When a byte read at `readAt` has fully arrived: received bytes queue up on the line too.
    TimePoint Arrival(TimePoint readAt);

private:
    SteadyClock::duration byteTime_{0};
    TimePoint sendFree_{};
    TimePoint receiveFree_{};
};

}  // namespace zlsim
