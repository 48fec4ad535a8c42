// The command line's serial port on a pseudo-terminal: bytes both ways, the discard, a terminal
// that hangs up, and the ways an open fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "link/port/SerialPort.h"

namespace wex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The controller's side of the line.
class Terminal {
public:
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master_);
        unlockpt(master_);
        path_ = ptsname(master_);
    }
    ~Terminal() { HangUp(); }
    const std::string& Path() const { return path_; }
    void Send(const Bytes& bytes) const { EXPECT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    Bytes Take(std::size_t count) const {
        Bytes bytes;
        while (bytes.size() < count) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 2000) <= 0) break;
            std::uint8_t chunk[256];
            const ssize_t n = read(master_, chunk, sizeof chunk);
            if (n <= 0) break;
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }
    void HangUp() {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    std::string path_;
};

Bytes ReceiveAll(SerialPort& port, std::size_t count) {
    Bytes into;
    while (into.size() < count && port.Receive(into, 2000) == SerialPort::Received::Bytes) {
    }
    return into;
}

TEST(SerialPort, CarriesBytesBothWaysAndDiscardsWhatWaits) {
    Terminal terminal;
    SerialPort port;
    ASSERT_EQ(port.Open(terminal.Path()), std::nullopt);
    const Bytes out{0x02, 'P', 0x00, 0xFF, 0x0D, 0x0A, 0x11, 0x13};  // no byte is translated or taken as flow control
    port.Write(out);
    EXPECT_EQ(terminal.Take(out.size()), out);

    terminal.Send({1, 2, 3});
    usleep(50'000);
    port.DiscardInput();
    terminal.Send(out);
    EXPECT_EQ(ReceiveAll(port, out.size()), out);

    Bytes none;
    EXPECT_EQ(port.Receive(none, 50), SerialPort::Received::Quiet);
    EXPECT_TRUE(none.empty());
}

// Gone for good, also for a write.
TEST(SerialPort, ATerminalThatHangsUpIsGone) {
    Terminal terminal;
    SerialPort port;
    ASSERT_EQ(port.Open(terminal.Path()), std::nullopt);
    terminal.Send({7, 8});
    EXPECT_EQ(ReceiveAll(port, 2), (Bytes{7, 8}));
    terminal.HangUp();
    Bytes after;
    port.Write(Bytes{1});
    EXPECT_EQ(port.Receive(after, 1000), SerialPort::Received::Gone);
    EXPECT_EQ(port.Receive(after, 1000), SerialPort::Received::Gone);
}

// One program at a time: a second port on the same device is refused as in use, naming this
// program, until the first closes.
TEST(SerialPort, IsHeldByOneProgramAtATime) {
    Terminal terminal;
    SerialPort first, second;
    ASSERT_EQ(first.Open(terminal.Path()), std::nullopt);
    const auto refused = second.Open(terminal.Path());
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, OpenFailure::Kind::InUse);
    EXPECT_EQ(refused->holder, "port_tests (PID " + std::to_string(getpid()) + ")");
    first.Close(0);
    EXPECT_EQ(second.Open(terminal.Path()), std::nullopt);
}

TEST(SerialPort, OpenFailuresSayWhatTheyMean) {
    const struct {
        const char* device;
        OpenFailure::Kind kind;
    } cases[] = {
        {"/dev/no-such-port", OpenFailure::Kind::NotThere},
        {"/dev/null", OpenFailure::Kind::Refused},  // no serial port
    };
    for (const auto& c : cases) {
        SerialPort port;
        const auto failure = port.Open(c.device);
        ASSERT_TRUE(failure.has_value()) << c.device;
        EXPECT_EQ(failure->kind, c.kind) << c.device;
        EXPECT_EQ(failure->description.empty(), c.kind != OpenFailure::Kind::Refused) << c.device;
        EXPECT_FALSE(port.IsOpen());
    }
}

}  // namespace
}  // namespace wex
