#pragma once
// The main window on the controller simulator: zlsim on a pseudo-terminal as COM1, the link loop
// run until the window shows what a test waits for. zlsim needs POSIX pseudo-terminals.
#include <QAction>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "lang/Wexlang.h"
#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {

inline int UsedTransmitters(const TIOBuffer& image) {
    return static_cast<int>(std::count_if(image.Transmitters.begin(), image.Transmitters.end(),
                                          [](const TransmitterRecord& t) { return t.Used(); }));
}

class MainFormZlsimTest : public MainFormTest {
protected:
    static constexpr int kQuietMs = 5000;

    // A type-4 controller holding 500 transmitters; it keeps its image in held.wex when it quits.
    void Simulate(const QStringList& extra = {}) {
        simulator_ = std::make_unique<e2e::ZlsimProcess>(
            QStringList{"--type", "4", "--fill", "500", "--interval", "100", "--save", FilePath("held.wex")} + extra);
        ASSERT_FALSE(simulator_->Path().isEmpty());
    }
    void StartOnSimulator(const QByteArray& config = {}, const QStringList& extra = {}) {
        Simulate(extra);
        WriteSettings("[Config]\nCablePort=1\n" + config + "[Ports]\nCom1=" + simulator_->Path().toUtf8() + "\n");
        Start();
        ASSERT_TRUE(RunUntil([&] { return form->ReadZL->isEnabled(); }));
    }
    bool RunUntil(const std::function<bool()>& done) { return RunLinkUntil(*link, done, kQuietMs); }
    bool MessPanelShows(const char* text) {
        return RunUntil([&] { return form->MessPanel->text() == QString::fromUtf8(text); });
    }
    TIOBuffer HeldBySimulator() {
        simulator_->Quit();
        return ReadRecord(FilePath("held.wex"));
    }

    const lang::SerialTexts& serial = lang::Serial(lang::English);
    std::unique_ptr<e2e::ZlsimProcess> simulator_;
};

}  // namespace wex::testing
