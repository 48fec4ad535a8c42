// The window on a controller whose USB adapter is pulled out and plugged in again: the status
// panel says so, nothing asks the user anything, and the port is taken up again by itself.
#include <QPalette>

#include "link/qt/PortWatch.h"
#include "tests/qt/MainFormZlsimFixture.h"

namespace wex::testing {
namespace {

class MainFormPortBackTest : public MainFormZlsimTest {
protected:
    QString Panel() const { return form->CableComPanel->text(); }
    QColor PanelColour() const { return form->CableComPanel->palette().color(QPalette::Window); }
};

TEST_F(MainFormPortBackTest, ThePanelTellsThePortGoneAndBackAndReadWorksAgain) {
    const QString device = FilePath("ttyUSB0");
    Simulate({"--link", device});
    WriteSettings("[Config]\nCablePort=1\n[Ports]\nCom1=" + device.toUtf8() + "\n");
    Start();
    ASSERT_TRUE(RunUntil([&] { return form->ReadZL->isEnabled(); }));

    simulator_->Command("unplug " + QString::number(kPortRetryMs));
    ASSERT_TRUE(simulator_->WaitForLine("unplugged"));
    ASSERT_TRUE(RunUntil([&] { return Panel() == serial.PortDisconnected; }));
    EXPECT_EQ(PanelColour(), QColor(Qt::yellow));
    EXPECT_FALSE(form->ReadZL->isEnabled());

    QStringList panels;
    ASSERT_TRUE(RunLinkUntil(
        *link,
        [&] {
            if (panels.isEmpty() || panels.back() != Panel()) panels << Panel();
            return form->ReadZL->isEnabled();
        },
        3 * kPortRetryMs));
    EXPECT_TRUE(panels.contains(serial.PortReconnected)) << panels.join('|').toStdString();
    EXPECT_TRUE(Panel().startsWith(" Zorvalink: ")) << Panel().toStdString();
    EXPECT_TRUE(prompter.asked.empty());

    prompter.answers = {true};
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    EXPECT_EQ(UsedTransmitters(Image()), 500);
}

}  // namespace
}  // namespace wex::testing
