#pragma once
// The pseudo-terminal zlsim talks through: the program opens the slave side as its serial port.
#include <string>

namespace zlsim {

class PseudoTerminal {
public:
    // Throws std::runtime_error with the system's reason when no terminal can be had.
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int Master() const { return master_; }
    const std::string& SlavePath() const { return slavePath_; }
    // Drops what was sent but not read by anyone, so that a port nobody has open never fills up.
    void DropUnread() const;
    // Also reachable as `path` (a symbolic link, replaced if it exists, removed again at the end).
    void LinkAs(const std::string& path);

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so that the master never sees a hang-up between two programs
    std::string slavePath_;
    std::string linkPath_;
};

}  // namespace zlsim
