#include "tools/zlsim/Simulator.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tools/zlsim/FieldEdit.h"

namespace zlsim {
namespace {

using Ms = std::chrono::milliseconds;

volatile sig_atomic_t g_stop = 0;
void Stop(int) { g_stop = 1; }

// No SA_RESTART: poll returns at once, and the loop ends saving the image.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = Stop;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

constexpr std::uint8_t kUnknownTag = 0x69;
constexpr int kBadLength = 3000;
constexpr std::uint8_t kNoise[8] = {0x55, 0xAA, 0x00, 0xFF, 0x55, 0xAA, 0x00, 0xFF};
constexpr Ms kNoiseGap{20};  // long enough for the program to take the noise as a batch of its own

// A finished frame as the faults that touch its bytes leave it.
std::vector<std::uint8_t> Damaged(std::span<const std::uint8_t> finished, FaultKind fault) {
    std::vector<std::uint8_t> frame(finished.begin(), finished.end());
    switch (fault) {
    case FaultKind::Crc: frame.back() ^= 0xFF; break;
    case FaultKind::BadLength:
        frame[5] = kBadLength & 0xFF;
        frame[6] = kBadLength >> 8;
        break;
    case FaultKind::WrongHeader: frame[2] = 0x03; break;
    default: break;
    }
    return frame;
}

}  // namespace

Simulator::Simulator(const Options& options)
    : options_(options),
      pacer_(options.baud),
      files_(config_, settings_),
      controller_(
          options.id, config_.image, clock_, [this](const std::string& event) { Print(event); },
          [this] {
              if (!options_.save.empty()) Save(options_.save);
          },
          options.readyAfterEnd) {
    config_.Renew(settings_.Lang);
    if (!options.load.empty()) {
        const wex::FileResult loaded = files_.LoadConfigFile(options.load);
        if (!loaded.Ok()) throw std::runtime_error(options.load + ": " + loaded.message);
    }
    FillTransmitters(config_.image, options.fill);
    if (options.clock) clock_.Set(*options.clock);
    for (const Fault& fault : options.faults) faults_.Add(fault);
    Plug();
}

// A new terminal, reached by the link of --link when one is asked for: the name a USB adapter keeps
// from one plugging to the next.
void Simulator::Plug() {
    terminal_ = std::make_unique<PseudoTerminal>();
    if (!options_.link.empty()) terminal_->LinkAs(options_.link);
    assembler_.Reset();
    pluggedAt_ = {};
    nextStatus_ = lastActivity_ = SteadyClock::now() + Ms(options_.intervalMs);
}

// "MS": the line is pulled out for MS, as an adapter unplugged: the terminal goes, with its link,
// and the program sees a hang-up. The controller keeps its image; an exchange under way is lost.
void Simulator::Unplug(const std::string& argument) {
    int ms = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), ms);
    if (error != std::errc() || end != argument.data() + argument.size() || ms < 0 || Unplugged()) {
        Print("error: cannot unplug " + argument);
        return;
    }
    if (controller_.InExchange()) controller_.Abandon();
    terminal_.reset();
    pluggedAt_ = SteadyClock::now() + Ms(ms);
    Print("unplugged");
}

int Simulator::Run() {
    CatchStopSignals();
    while (!quit_ && !g_stop) {
        Tick(SteadyClock::now());
        std::array<pollfd, 2> fds{
            {{Unplugged() ? -1 : terminal_->Master(), POLLIN, 0}, {consoleOpen_ ? 0 : -1, POLLIN, 0}}};
        if (poll(fds.data(), fds.size(), PollTimeoutMs(SteadyClock::now())) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        if (fds[0].revents & (POLLERR | POLLNVAL)) throw std::runtime_error("the terminal failed");
        if (fds[0].revents & POLLIN) ReceiveBytes();
        if (fds[1].revents & (POLLIN | POLLHUP)) ReadConsole();
    }
    if (!options_.save.empty()) Save(options_.save);
    return 0;
}

// What the clock brings: the end of a silence, the end of an exchange the program has left, and
// the status datagrams.
void Simulator::Tick(TimePoint now) {
    if (Unplugged()) {
        if (now < pluggedAt_) return;
        Plug();
        Print("plugged " + terminal_->SlavePath());
    }
    if (Quiet() && now >= quietUntil_) {
        quietUntil_ = {};
        controller_.Abandon();
    }
    if (Quiet()) return;
    if (controller_.InExchange() && now - lastActivity_ >= Ms(options_.sessionTimeoutMs)) controller_.Abandon();
    SendStatusWhenDue(now);
}

int Simulator::PollTimeoutMs(TimePoint now) const {
    TimePoint next = nextStatus_;
    if (Unplugged())
        next = pluggedAt_;
    else if (Quiet())
        next = quietUntil_;
    else if (controller_.InExchange())
        next = lastActivity_ + Ms(options_.sessionTimeoutMs);
    const auto wait = std::chrono::ceil<Ms>(next - now).count();
    return static_cast<int>(std::clamp<long long>(wait, 0, 60'000));
}

// The grid of status times stands still during an exchange: the first status after it goes at once.
void Simulator::SendStatusWhenDue(TimePoint now) {
    if (controller_.InExchange() || now < nextStatus_) return;
    Send(controller_.Status());
    while (nextStatus_ <= now) nextStatus_ += Ms(options_.intervalMs);
}

void Simulator::ReceiveBytes() {
    std::array<std::uint8_t, 4096> buffer;
    const ssize_t n = read(terminal_->Master(), buffer.data(), buffer.size());
    if (n <= 0) return;
    const TimePoint readAt = SteadyClock::now();
    for (ssize_t i = 0; i < n; ++i) {
        const TimePoint arrival = pacer_.Arrival(readAt);
        // One byte at a time: frames that follow each other closely are all taken.
        switch (assembler_.Receive(std::span(&buffer[static_cast<std::size_t>(i)], 1))) {
        case wex::FrameAssembler::Result::Frame: ReceiveFrame(assembler_.Frame(), arrival); break;
        case wex::FrameAssembler::Result::CrcError:
            Send(controller_.TransmissionError());
            controller_.Abandon();
            break;
        default: break;
        }
    }
}

void Simulator::ReceiveFrame(std::span<const std::uint8_t> frame, TimePoint arrival) {
    SleepUntil(arrival);
    if (Quiet()) return;
    lastActivity_ = SteadyClock::now();
    wex::TDataGram* answer = controller_.Receive(frame);
    if (!answer) return;
    if (options_.delayMs > 0) std::this_thread::sleep_for(Ms(options_.delayMs));
    Send(*answer);
}

void Simulator::Send(wex::TDataGram& datagram) {
    const Phase phase = controller_.InExchange() ? controller_.CurrentPhase() : Phase::Status;
    if (const auto fault = faults_.Take(phase, controller_.AnswersSent() + 1)) {
        SendFaulty(datagram, *fault);
        return;
    }
    Transmit(datagram.Finish());
}

void Simulator::Transmit(std::span<const std::uint8_t> frame) {
    pacer_.Write(*terminal_, frame);
    controller_.Sent(frame.size());
    lastActivity_ = SteadyClock::now();
}

void Simulator::SendFaulty(wex::TDataGram& datagram, FaultKind fault) {
    switch (fault) {
    case FaultKind::Silence: quietUntil_ = SteadyClock::now() + Ms(options_.silenceMs); return;
    case FaultKind::Nak250:
        Transmit(controller_.TransmissionError().Finish());
        controller_.Abandon();
        return;
    case FaultKind::UnknownItem: datagram.AddItem(kUnknownTag, std::array<std::uint8_t, 1>{0}); break;
    case FaultKind::Noise:
        pacer_.Write(*terminal_, kNoise);
        std::this_thread::sleep_for(kNoiseGap);
        break;
    case FaultKind::StoreWrong: controller_.SpoilLastStored(); break;
    default: break;
    }
    Transmit(Damaged(datagram.Finish(), fault));
}

void Simulator::ReadConsole() {
    char buffer[512];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        consoleOpen_ = false;  // without a console zlsim goes on until a signal ends it
        return;
    }
    console_.append(buffer, static_cast<std::size_t>(n));
    for (auto end = console_.find('\n'); end != std::string::npos; end = console_.find('\n')) {
        const std::string line = console_.substr(0, end);
        console_.erase(0, end + 1);
        Command(line);
    }
}

void Simulator::Command(const std::string& line) {
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == "quit") {
        quit_ = true;
    } else if (verb == "save" && !argument.empty()) {
        Save(argument);
    } else if (verb == "set") {
        Set(argument);
    } else if (verb == "send") {
        SendUnasked(argument);
    } else if (verb == "unplug") {
        Unplug(argument);
    } else if (const auto fault = verb == "fault" ? ParseFault(argument) : std::nullopt) {
        faults_.Add(*fault);
        Print("fault scheduled: " + argument);
    } else if (!line.empty()) {
        Print("error: unknown command: " + line);
    }
}

// "NAME VALUE": one number of the image changes, as if the controller had been set up by hand.
void Simulator::Set(const std::string& argument) {
    std::istringstream words(argument);
    std::string name;
    long long value = 0;
    char rest = 0;
    if (words >> name >> value && !(words >> rest) && SetField(config_.image, name, value))
        Print("set " + argument);
    else
        Print("error: cannot set " + argument);
}

void Simulator::SendUnasked(const std::string& type) {
    int number = 0;
    const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), number);
    wex::TDataGram* datagram = error == std::errc() && end == type.data() + type.size() && number >= 0 && number <= 255
                                   ? controller_.Unasked(static_cast<std::uint8_t>(number))
                                   : nullptr;
    if (!datagram || Unplugged()) {
        Print("error: cannot send: " + type);
        return;
    }
    pacer_.Write(*terminal_, datagram->Finish());  // outside any exchange's account
    Print("sent " + type);
}

void Simulator::Save(const std::string& path) {
    const wex::FileResult saved = files_.SaveConfigFileAs(path);
    Print(saved.Ok() ? "saved " + path : "error: " + path + ": " + saved.message);
}

void Simulator::Print(const std::string& line) const { std::cout << line << std::endl; }

}  // namespace zlsim
