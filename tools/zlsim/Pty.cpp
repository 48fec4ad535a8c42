#include "tools/zlsim/Pty.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace zlsim {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

// No line discipline between the two sides: every byte passes unchanged, nothing is echoed.
void MakeRaw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) Fail("tcgetattr");
    cfmakeraw(&t);
    if (tcsetattr(fd, TCSANOW, &t) != 0) Fail("tcsetattr");
}

}  // namespace

PseudoTerminal::PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) Fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) Fail("grantpt/unlockpt");
    const char* name = ptsname(master_);
    if (!name) Fail("ptsname");
    slavePath_ = name;
    slave_ = open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) Fail("open " + slavePath_);
    MakeRaw(slave_);
    // Writes never block: a full terminal means nobody reads, and its backlog is dropped instead.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal() {
    if (!linkPath_.empty()) unlink(linkPath_.c_str());
    close(slave_);
    close(master_);
}

void PseudoTerminal::DropUnread() const { tcflush(slave_, TCIFLUSH); }

void PseudoTerminal::LinkAs(const std::string& path) {
    unlink(path.c_str());
    if (symlink(slavePath_.c_str(), path.c_str()) != 0) Fail("symlink " + path);
    linkPath_ = path;
}

}  // namespace zlsim
