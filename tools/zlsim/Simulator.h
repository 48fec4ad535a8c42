#pragma once
// zlsim's one loop: datagrams from the program, status datagrams on time, commands on standard
// input, faults on the way out, and the line's pace.
#include <memory>
#include <string>

#include "files/Wexfile.h"
#include "link/FrameAssembler.h"
#include "tools/zlsim/Controller.h"
#include "tools/zlsim/LinePacer.h"
#include "tools/zlsim/Options.h"
#include "tools/zlsim/Pty.h"

namespace zlsim {

class Simulator {
public:
    // Opens its terminal. Throws std::runtime_error when the image to load cannot be read or no
    // terminal can be had.
    explicit Simulator(const Options& options);
    const std::string& TerminalPath() const { return terminal_->SlavePath(); }
    // Until "quit", SIGINT or SIGTERM; saves as --save says. Returns the exit code.
    int Run();

private:
    void Tick(TimePoint now);
    bool Quiet() const { return quietUntil_ != TimePoint{}; }  // a silence fault runs
    bool Unplugged() const { return !terminal_; }
    void Plug();
    void Unplug(const std::string& argument);
    void ReceiveBytes();
    void ReceiveFrame(std::span<const std::uint8_t> frame, TimePoint arrival);
    void Send(wex::TDataGram& datagram);
    void SendFaulty(wex::TDataGram& datagram, FaultKind fault);
    void Transmit(std::span<const std::uint8_t> frame);
    void SendStatusWhenDue(TimePoint now);
    int PollTimeoutMs(TimePoint now) const;
    void ReadConsole();
    void Command(const std::string& line);
    void Set(const std::string& argument);
    void SendUnasked(const std::string& type);
    void Save(const std::string& path);
    void Print(const std::string& line) const;

    const Options& options_;
    std::unique_ptr<PseudoTerminal> terminal_;  // none while unplugged
    LinePacer pacer_;
    FaultSchedule faults_;
    SimClock clock_;
    wex::ProgramSettings settings_;
    wex::Configuration config_;
    wex::ConfigFiles files_;
    Controller controller_;
    wex::FrameAssembler assembler_;
    TimePoint nextStatus_;
    TimePoint lastActivity_;
    TimePoint quietUntil_{};
    TimePoint pluggedAt_{};  // when an unplugged line comes back
    bool consoleOpen_ = true;
    bool quit_ = false;
    std::string console_;  // a command line not yet complete
};

}  // namespace zlsim
