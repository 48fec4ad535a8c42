#include "tools/zlsim/LinePacer.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zlsim {
namespace {

constexpr int kBitsPerByte = 10;  // start bit, 8 data bits, stop bit

// A terminal that stays full for this long has nobody reading it: its backlog is dropped.
constexpr int kFullWaitMs = 50;

void WriteAll(const PseudoTerminal& terminal, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(terminal.Master(), bytes.data(), bytes.size());
        if (n > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        } else if (errno == EAGAIN) {
            pollfd p{terminal.Master(), POLLOUT, 0};
            if (poll(&p, 1, kFullWaitMs) == 0) terminal.DropUnread();
        } else if (errno != EINTR) {
            return;  // the terminal is gone; the main loop ends on it
        }
    }
}

}  // namespace

// steady_clock counts CLOCK_MONOTONIC, which clock_nanosleep can wait for absolutely.
void SleepUntil(TimePoint t) {
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    const timespec ts{static_cast<time_t>(since / 1'000'000'000), static_cast<long>(since % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

LinePacer::LinePacer(int baud) {
    if (baud > 0)
        byteTime_ = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(
            static_cast<double>(kBitsPerByte) / baud));
}

void LinePacer::Write(const PseudoTerminal& terminal, std::span<const std::uint8_t> bytes) {
    if (!Paced()) {
        WriteAll(terminal, bytes);
        return;
    }
    TimePoint slot = std::max(SteadyClock::now(), sendFree_);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        slot += byteTime_;  // the byte has left the line once its ten bits have
        SleepUntil(slot);
        WriteAll(terminal, bytes.subspan(i, 1));
    }
    sendFree_ = slot;
}

TimePoint LinePacer::Arrival(TimePoint readAt) {
    receiveFree_ = std::max(readAt, receiveFree_) + byteTime_;
    return receiveFree_;
}

}  // namespace zlsim
