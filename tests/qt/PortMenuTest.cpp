// The port menu: the device behind each COM port, and Find Zorvalink against the simulator and
// against ports where no controller answers.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QTimer>
#include <memory>

#include "lang/Wexlang.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/window/PortMenu.h"

namespace wex::testing {
namespace {

class PortMenuTest : public qttest::DialogTest {
protected:
    PortMenuTest() {
        for (int n = 1; n <= 4; ++n) coms[static_cast<std::size_t>(n - 1)] = menu.addAction(QString("Com &%1").arg(n));
        none = menu.addAction("&None");
        ports = std::make_unique<PortMenu>(&menu, coms, none, settings, prompter,
                                           PortMenu::Link{[this](int com) { chosen.push_back(com); },
                                                          [this] { released = chosen.size() + 1; }},
                                           nullptr);
        ports->ApplyLanguage(lang::English);
        ports->SetListenMs(1500);
    }

    // Runs the search to its end: the result box is its last word.
    void Find() {
        QEventLoop loop;
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        const auto answered = [&] { return !prompter.asked.empty(); };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (answered()) loop.quit();
        });
        poll.start(20);
        ports->FindZL->trigger();
        if (!answered()) loop.exec();
    }

    QMenu menu;
    std::array<QAction*, 4> coms{};
    QAction* none = nullptr;
    ProgramSettings settings;
    ScriptedPrompter prompter;
    std::vector<int> chosen;
    std::size_t released = 0;  // 1 + how many choices came before the port was let go
    std::unique_ptr<PortMenu> ports;
};

TEST_F(PortMenuTest, FindsTheSimulatorWhereverItIsMappedAndChoosesIt) {
    e2e::ZlsimProcess zlsim({"--interval", "200"});
    settings.CablePort = 1;
    settings.ComDevice = {"/dev/no-such-port", "", zlsim.Path().toStdString(), ""};
    menu.aboutToShow();
    EXPECT_TRUE(coms[2]->text().startsWith("Com &3\t")) << coms[2]->text().toStdString();
    EXPECT_TRUE(coms[2]->text().contains(zlsim.Path()));
    EXPECT_EQ(ports->FindZL->text(), "&Find Zorvalink");

    Find();
    EXPECT_EQ(released, 1u);  // the link let go of its port before the search
    EXPECT_EQ(chosen, std::vector<int>({3}));
    EXPECT_EQ(settings.CablePort, 3);
    ASSERT_EQ(prompter.Kinds(), QStringList({"information"}));
    EXPECT_EQ(prompter.asked[0].message,
              QString("Zorvalink found on Com 3 (%1). This port is now the Zorvalink port.").arg(zlsim.Path()));
}

TEST_F(PortMenuTest, WhenNoControllerAnswersSaysSoAndOpensThePortChosenBefore) {
    const int silent = posix_openpt(O_RDWR | O_NOCTTY);  // a terminal nobody talks on
    ASSERT_GE(silent, 0);
    ASSERT_EQ(grantpt(silent), 0);
    ASSERT_EQ(unlockpt(silent), 0);
    const std::string device = ptsname(silent);
    settings.CablePort = 2;
    settings.ComDevice = {"/dev/no-such-port1", device, "/dev/no-such-port3", "/dev/no-such-port4"};
    ports->ApplyLanguage(lang::French);
    Find();
    close(silent);
    EXPECT_EQ(chosen, std::vector<int>({2}));
    EXPECT_EQ(settings.CablePort, 2);
    EXPECT_EQ(settings.ComDevice[1], device);
    ASSERT_EQ(prompter.Kinds(), QStringList({"information"}));
    const QString silence = QString::fromUtf8(lang::Menu(lang::French).NoZLFound);
    EXPECT_TRUE(prompter.asked[0].message.startsWith(silence.left(silence.indexOf("%1")))) << prompter.asked[0].message.toStdString();
}

}  // namespace
}  // namespace wex::testing
