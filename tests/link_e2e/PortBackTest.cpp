// A port that goes away while open, as a USB adapter pulled out: the panel says so, the port is
// tried again every few seconds and reopened when it comes back; wexcli, which does not wait,
// says so once and ends at once. A port held by another program is named as such.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "lang/Wexlang.h"
#include "lang/WexlangFill.h"
#include "tests/link_e2e/RunWexcli.h"
#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace wex::e2e {
namespace {

const lang::SerialTexts& kTexts = lang::Serial(lang::English);
constexpr int kBackMs = 3 * kPortRetryMs;

// The adapter is reached through a link of its own, as a USB adapter keeps its name when it
// comes back; zlsim pulls it out and plugs it in again.
class PortBack : public testing::Test {
protected:
    QString Device() const { return dir_.filePath("ttyUSB0"); }
    bool RunUntil(LinkRig& rig, const std::function<bool()>& done, int ms) {
        QElapsedTimer clock;
        clock.start();
        return RunLinkUntil(rig.Link(), [&] { return done() || clock.elapsed() > ms; }, ms) && done();
    }
    static void Unplug(ZlsimProcess& zlsim, int ms) {
        zlsim.Command("unplug " + QString::number(ms));
        ASSERT_TRUE(zlsim.WaitForLine("unplugged"));
    }

private:
    QTemporaryDir dir_;
};

// Longer away than one try: the port is tried while away, and taken up again when it is back,
// the controller still holding what it was programmed with.
TEST_F(PortBack, APulledPortIsReopenedWhenItComesBack) {
    ZlsimProcess zlsim({"--interval", "50", "--link", Device()});
    LinkRig rig(Device().toStdString(), 4);
    rig.config.image.Transmitter(1).IDCode = 4321;
    ASSERT_EQ(rig.Program(), "");

    Unplug(zlsim, kPortRetryMs + 1000);
    ASSERT_TRUE(RunUntil(rig, [&] { return !rig.Engine().PortOpen(); }, 5000));
    EXPECT_EQ(rig.view.panel, kTexts.PortDisconnected);
    EXPECT_EQ(rig.view.color, PanelColor::Yellow);
    EXPECT_FALSE(rig.view.commandsEnabled);
    EXPECT_EQ(rig.Engine().ZLVersion(), "");
    EXPECT_FALSE(RunUntil(rig, [&] { return rig.Engine().PortOpen(); }, kPortRetryMs + 200));
    EXPECT_EQ(rig.view.panel, kTexts.PortDisconnected);

    std::vector<std::string> panels;
    ASSERT_TRUE(RunUntil(
        rig,
        [&] {
            if (panels.empty() || panels.back() != rig.view.panel) panels.push_back(rig.view.panel);
            return rig.view.commandsEnabled;
        },
        kBackMs));
    EXPECT_THAT(panels, testing::Contains(kTexts.PortReconnected));
    EXPECT_THAT(rig.view.panel, testing::StartsWith(" Zorvalink: "));
    EXPECT_EQ(rig.Engine().ZLVersion(), "111.240B");
    EXPECT_TRUE(rig.view.errors.empty());
    EXPECT_EQ(rig.view.beeps, 0);
    ASSERT_EQ(rig.Read(), "");
    EXPECT_EQ(rig.config.image.Transmitter(1).IDCode, 4321);
}

// A read under way when the port goes: it ends with one error that tells the lost port, not a
// silent controller, and the port still comes back.
TEST_F(PortBack, AReadCutOffEndsOnceAndThePortComesBack) {
    ZlsimProcess zlsim({"--interval", "50", "--link", Device(), "--fill", "500", "--delay", "400"});
    LinkRig rig(Device().toStdString(), 4);
    ASSERT_TRUE(rig.WaitForStatus(1));
    rig.Engine().StartReading();
    ASSERT_TRUE(RunUntil(rig, [&] { return rig.Engine().ProgressCount() > 0; }, 5000));

    Unplug(zlsim, 200);
    ASSERT_TRUE(RunUntil(rig, [&] { return !rig.Engine().PortOpen(); }, 5000));
    EXPECT_EQ(rig.Engine().operation(), Operation::Idle);
    EXPECT_FALSE(rig.view.busy);
    ASSERT_TRUE(RunUntil(rig, [&] { return rig.view.commandsEnabled; }, kBackMs));
    EXPECT_EQ(rig.view.errors, std::vector<std::string>{kTexts.PortDisconnected + 1});
}

// wexcli waits for no port: one gone before the controller was heard ends the command at once.
TEST_F(PortBack, WexcliSaysOnceThatThePortWentAway) {
    ZlsimProcess zlsim({"--interval", "20000", "--link", Device()});
    QProcess cli;
    cli.start(WEXCLI_PATH, {"read", "--port", Device(), "--type", "4", Device() + ".wex"});
    ASSERT_TRUE(cli.waitForStarted());
    ASSERT_FALSE(cli.waitForFinished(500));
    QElapsedTimer clock;
    clock.start();
    Unplug(zlsim, 60'000);
    ASSERT_TRUE(cli.waitForFinished(10'000));

    EXPECT_LT(clock.elapsed(), 2 * kPortRetryMs) << "wexcli waited on a port that had gone";
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_EQ(cli.readAllStandardError().toStdString(),
              "wexcli: " + Device().toStdString() + ": " + (kTexts.PortDisconnected + 1) + "\n");
}

// The port held by this test's own link: the panel and wexcli name the program.
TEST_F(PortBack, APortInUseNamesItsHolder) {
    ZlsimProcess zlsim({"--interval", "50", "--link", Device()});
    LinkRig holder(Device().toStdString(), 4);
    ASSERT_TRUE(holder.Engine().PortOpen());
    const std::string us = "link_e2e_tests (PID " + std::to_string(getpid()) + ")";

    LinkRig rig(Device().toStdString(), 4);
    const CliResult cli = RunWexcli({"read", "--port", Device(), "--type", "4", Device() + ".wex"});

    EXPECT_EQ(rig.view.panel, lang::Filled(kTexts.PortInUseBy, {us}));
    EXPECT_EQ(rig.view.color, PanelColor::Yellow);
    EXPECT_TRUE(rig.view.errors.empty());
    EXPECT_EQ(cli.code, 1);
    EXPECT_EQ(cli.errors, "wexcli: " + Device().toStdString() + ": " + lang::Filled(kTexts.PortInUseBy + 1, {us}) + "\n");

    // Let go, the port is taken up by the one that waited for it.
    holder.Link().ClosePort();
    ASSERT_TRUE(RunUntil(rig, [&] { return rig.view.commandsEnabled; }, kBackMs));
}

// The other way round: a port wexcli holds, waiting for a controller that has not spoken yet, is
// in use for the window, under wexcli's name, whether it is reached through its link or directly.
TEST_F(PortBack, APortWexcliHoldsIsInUseForTheWindow) {
    ZlsimProcess zlsim({"--interval", "20000", "--link", Device()});
    QProcess cli;
    cli.start(WEXCLI_PATH, {"set-clock", "--port", Device(), "--type", "4"});
    ASSERT_TRUE(cli.waitForStarted());
    ASSERT_FALSE(cli.waitForFinished(500));
    const std::string wexcli = "wexcli (PID " + std::to_string(cli.processId()) + ")";

    for (const QString& device : {Device(), zlsim.Path()}) {
        LinkRig rig(device.toStdString(), 4);
        EXPECT_FALSE(rig.Engine().PortOpen()) << device.toStdString();
        EXPECT_EQ(rig.view.panel, lang::Filled(kTexts.PortInUseBy, {wexcli})) << device.toStdString();
    }
    cli.kill();
    cli.waitForFinished();
}

}  // namespace
}  // namespace wex::e2e
