#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "link/port/PortHolder.h"
#include "link/port/PortLock.h"
#include "link/port/SerialPort.h"

namespace wex {
namespace {

constexpr std::size_t kChunk = 4096;

bool Transient(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

OpenFailure Refused(int error) { return {OpenFailure::Kind::Refused, {}, std::strerror(error)}; }

// A port held by another program shows as busy; one the user may not use is a matter of rights,
// which the system's own words tell best, unless its holder can be named.
OpenFailure FailureOfOpen(int error, const std::string& device) {
    switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case EIO: return {OpenFailure::Kind::NotThere, {}, {}};
    case EBUSY: return {OpenFailure::Kind::InUse, PortHolder(device), {}};
    case EACCES:
    case EPERM:
        if (std::string holder = PortHolder(device); !holder.empty()) return {OpenFailure::Kind::InUse, holder, {}};
        break;
    default: break;
    }
    return Refused(error);
}

// Raw bytes at 9600 8N1: no echo, no line editing, no translation, no flow control of either kind.
bool ConfigureLine(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return false;
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return cfsetispeed(&t, B9600) == 0 && cfsetospeed(&t, B9600) == 0 && tcsetattr(fd, TCSANOW, &t) == 0;
}

}  // namespace

struct SerialPort::System {
    int fd = -1;
    bool gone = false;
    std::vector<std::uint8_t> queued;
    PortLock lock;

    // Hands what is queued to the system as far as it takes it.
    void Flush() {
        while (!queued.empty() && !gone) {
            const ssize_t n = write(fd, queued.data(), queued.size());
            if (n < 0) {
                gone = !Transient(errno);
                return;
            }
            queued.erase(queued.begin(), queued.begin() + n);
        }
    }
};

SerialPort::SerialPort() : system_(std::make_unique<System>()) {}
SerialPort::~SerialPort() { Close(0); }

std::string SerialDevicePath(const std::string& name) { return name; }

// Exclusive twice over: the lock other serial programs honour, and the terminal's own TIOCEXCL.
std::optional<OpenFailure> SerialPort::Open(const std::string& device) {
    Close(0);
    System& s = *system_;
    if (std::string holder; !s.lock.Take(device, holder)) return OpenFailure{OpenFailure::Kind::InUse, holder, {}};
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        s.lock.Release();
        return FailureOfOpen(error, device);
    }
    if (ioctl(fd, TIOCEXCL) != 0 || !ConfigureLine(fd)) {
        const int error = errno;
        close(fd);
        s.lock.Release();
        return Refused(error);
    }
    // A pseudo-terminal or a three-wire adapter has no modem lines; the link works without them.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &lines);
    s.fd = fd;
    s.gone = false;
    s.queued.clear();
    return std::nullopt;
}

bool SerialPort::IsOpen() const { return system_->fd >= 0; }

void SerialPort::Close(int drainMs) {
    System& s = *system_;
    if (s.fd < 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(drainMs);
    for (s.Flush(); !s.queued.empty() && !s.gone; s.Flush()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{s.fd, POLLOUT, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
    close(s.fd);
    s.fd = -1;
    s.queued.clear();
    s.lock.Release();
}

void SerialPort::Write(std::span<const std::uint8_t> bytes) {
    System& s = *system_;
    if (s.fd < 0) return;
    s.queued.insert(s.queued.end(), bytes.begin(), bytes.end());
    s.Flush();
}

void SerialPort::DiscardInput() {
    if (system_->fd >= 0) tcflush(system_->fd, TCIFLUSH);
}

// Bytes that came before a hang-up are delivered first; the loss shows at the next call.
SerialPort::Received SerialPort::Receive(std::vector<std::uint8_t>& into, int timeoutMs) {
    System& s = *system_;
    if (s.fd < 0 || s.gone) return Received::Gone;
    pollfd p{s.fd, static_cast<short>(POLLIN | (s.queued.empty() ? 0 : POLLOUT)), 0};
    if (poll(&p, 1, timeoutMs) <= 0) return Received::Quiet;
    if (p.revents & POLLOUT) s.Flush();
    const std::size_t before = into.size();
    if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
        std::uint8_t chunk[kChunk];
        for (;;) {
            const ssize_t n = read(s.fd, chunk, sizeof chunk);
            if (n > 0) {
                into.insert(into.end(), chunk, chunk + n);
                continue;
            }
            // A terminal that hung up reads as its end, or fails.
            if (n == 0 ? (p.revents & (POLLHUP | POLLERR)) != 0 : !Transient(errno)) s.gone = true;
            break;
        }
    }
    if (p.revents & POLLNVAL) s.gone = true;
    if (into.size() > before) return Received::Bytes;
    return s.gone ? Received::Gone : Received::Quiet;
}

}  // namespace wex
