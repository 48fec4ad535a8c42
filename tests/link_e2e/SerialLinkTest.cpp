// Opening, choosing and closing the port: what the program shows when it cannot, and the commands
// it enables when it can.
#include <gtest/gtest.h>

#include <memory>

#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "lang/Wexlang.h"

namespace wex::e2e {
namespace {

const lang::SerialTexts& kTexts = lang::Serial(3);

struct OpenCase {
    const char* name;
    const char* device;  // "PTY" stands for zlsim's terminal, held open by another link
    int port;
    int beeps;
    bool box;  // the serial layer's own description shown
    const char* panel;
};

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
                    OpenCase{"AlreadyOpen", "PTY", 1, 1, false, kTexts.PortNotResponding},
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

}  // namespace
}  // namespace wex::e2e
