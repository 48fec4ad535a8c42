// Opening, choosing and closing the port: what the program shows when it cannot, and the commands
// it enables when it can.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

#include "lang/Wexlang.h"
#include "lang/WexlangFill.h"
#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace wex::e2e {
namespace {

const lang::SerialTexts& kTexts = lang::Serial(3);

struct OpenCase {
    const char* name;
    const char* device;  // "PTY" stands for zlsim's terminal, held open by another link
    int port;
    int beeps;
    bool box;  // the serial layer's own description shown
    std::string panel;
};

// The test itself holds the port in the case of a port in use.
const std::string kHeldByUs = "link_e2e_tests (PID " + std::to_string(getpid()) + ")";

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenFailure : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenFailure, LeavesTheCommandsDisabled) {
    const OpenCase& c = GetParam();
    std::string device = c.device;
    std::unique_ptr<ZlsimProcess> zlsim;
    std::unique_ptr<LinkRig> holder;
    if (device == "PTY") {
        zlsim = std::make_unique<ZlsimProcess>(QStringList{"--interval", "50"});
        device = zlsim->Path().toStdString();
        holder = std::make_unique<LinkRig>(device, 4);
    }

    LinkRig rig(device, 4, c.port);

    EXPECT_FALSE(rig.Engine().PortOpen());
    EXPECT_FALSE(rig.view.commandsEnabled);
    EXPECT_EQ(rig.view.panel, c.panel);
    EXPECT_EQ(rig.view.color, PanelColor::Yellow);
    EXPECT_EQ(rig.view.beeps, c.beeps);
    EXPECT_EQ(rig.view.errors.size(), c.box ? 1u : 0u);
    if (c.box) {
        EXPECT_FALSE(rig.view.errors.front().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ports, OpenFailure,
    testing::Values(OpenCase{"NoneChosen", "/dev/null", 0, 0, false, kTexts.NoPort},
                    OpenCase{"StoredSeven", "/dev/null", 7, 0, false, kTexts.PortNotResponding},
                    OpenCase{"NoSuchDevice", "/dev/no-such-port", 2, 1, false, kTexts.PortNotResponding},
                    OpenCase{"AlreadyOpen", "PTY", 1, 1, false, lang::Filled(kTexts.PortInUseBy, {kHeldByUs})},
                    OpenCase{"NotASerialPort", "/dev/null", 3, 1, true, kTexts.PortNotResponding}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SerialLink, EnablesTheCommandsAtTheFirstStatusAndChoosingNoneClosesThePort) {
    ZlsimProcess zlsim({"--interval", "50"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    ASSERT_TRUE(rig.Engine().PortOpen());
    EXPECT_FALSE(rig.view.commandsEnabled);

    ASSERT_TRUE(rig.WaitForStatus(1));
    EXPECT_TRUE(rig.view.commandsEnabled);
    EXPECT_EQ(rig.Engine().ZLVersion(), "111.240B");

    rig.Link().SelectPort(0);
    EXPECT_FALSE(rig.Engine().PortOpen());
    EXPECT_FALSE(rig.view.commandsEnabled);
    EXPECT_EQ(rig.view.panel, kTexts.NoPort);
    EXPECT_EQ(rig.Engine().ZLVersion(), "");
}

// A pseudo-terminal the test writes to itself, for byte sequences no controller would time.
class RawTerminal {
public:
    RawTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no terminal");
        slavePath_ = ptsname(master_);
    }
    ~RawTerminal() { close(master_); }
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    void Write(std::span<const std::uint8_t> bytes) const {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

private:
    int master_;
    std::string slavePath_;
};

std::vector<std::uint8_t> Finished(TDataGram& d) {
    const auto frame = d.Finish();
    return {frame.begin(), frame.end()};
}

// The engine has done with a port once it closes: what arrives while the last datagrams drain is
// not handled, so an error raised just before is reported once.
TEST(SerialLink, BytesArrivingWhileThePortClosesAreNotHandled) {
    RawTerminal terminal;
    LinkRig rig(terminal.SlavePath(), 4);
    ASSERT_TRUE(rig.Engine().PortOpen());
    TDataGram d;
    d.Begin(datagram::Status, kModelLetter4, 240, 'B');
    std::vector<std::uint8_t> damaged = Finished(d);
    damaged.back() ^= 0xFF;

    terminal.Write(damaged);
    ASSERT_TRUE(RunLinkUntil(rig.Link(), [&] { return !rig.view.errors.empty(); }, 5000));
    terminal.Write(damaged);
    d.Begin(datagram::StatusAnswer, kModelLetter4);
    rig.Link().Write(Finished(d));  // the program's last datagram, still to drain
    rig.Link().ClosePort();

    EXPECT_EQ(rig.view.errors, std::vector<std::string>{LinkErrorText(lang::English, LinkErrorCode::Crc)});
}

}  // namespace
}  // namespace wex::e2e
