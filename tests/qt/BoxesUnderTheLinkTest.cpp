// Every box and dialog of the program stays open longer than a hand-over may take, while the
// controller sends its status datagrams: each status is answered under it, the file handed over
// meanwhile opens once it has closed, and the window lives. zlsim needs POSIX pseudo-terminals.
#ifndef _WIN32
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocalSocket>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/WexAbout.h"
#include "files/qt/FileIOForm.h"
#include "tests/qt/MainFormZlsimFixture.h"
#include "ui/window/InstanceChannel.h"
#include "ui/window/QtPrompter.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

constexpr int kOpenMs = 2500;     // longer than a sender of a hand-over may take
constexpr int kHandOverAtMs = 500;
constexpr int kStatusMs = 100;    // zlsim's interval

struct Box {
    const char* name;
    std::function<void(TMainForm& form, Prompter& prompter)> open;
};
void PrintTo(const Box& box, std::ostream* os) { *os << box.name; }

class BoxesUnderTheLinkTest : public MainFormZlsimTest, public ::testing::WithParamInterface<Box> {
protected:
    void StartWithRealDialogs() {
        Simulate();
        WriteSettings("[Config]\nCablePort=1\n[Ports]\nCom1=" + simulator_->Path().toUtf8() + "\n");
        trace = std::make_unique<TTrace>();
        form = std::make_unique<TMainForm>(LoadSettings(SettingsPath()), real_, *trace);
        link = &form->Link();
        real_.Attach(*form, fileForms_);
        form->show();
        ASSERT_TRUE(RunUntil([&] { return form->ReadZL->isEnabled(); }));
        ASSERT_TRUE(server_.Listen(channel_.filePath("wex.socket")));
        QObject::connect(&server_, &InstanceServer::Activated, form.get(), &TMainForm::DesktopActivated);
    }
    void HandOver(const QString& path) {
        QLocalSocket socket;
        socket.connectToServer(channel_.filePath("wex.socket"));
        ASSERT_TRUE(socket.waitForConnected(kQuietMs));
        socket.write(path.toUtf8());
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kQuietMs);
    }

    QtPrompter real_;
    TFileIOForm fileForms_;
    InstanceServer server_;
    QTemporaryDir channel_;
};

TEST_P(BoxesUnderTheLinkTest, TheLinkAnswersAndAHandOverWaitsWhileItIsOpen) {
    StartWithRealDialogs();
    TIOBuffer handed;
    handed.ResetImage(lang::English);
    handed.FileVersion.Assign("V5.1");
    const QString path = FilePath("handed.wex");
    WriteFile(path, Record(handed));

    int answered = 0;
    bool lost = false;
    const auto counting = QObject::connect(link, &SerialLink::LinkEvent, [&] {
        const QString panel = form->CableComPanel->text();
        if (panel.startsWith(" Zorvalink: ")) ++answered;
        lost = lost || panel == QString::fromUtf8(serial.ZorvalinkNotResponding) || !link->Engine().LinkUp();
    });
    bool opened = false;
    bool closed = false;
    QTimer::singleShot(kHandOverAtMs, [&] { HandOver(path); });
    QTimer::singleShot(kOpenMs, [&] {
        QWidget* box = QApplication::activeModalWidget();
        opened = box != nullptr;
        if (box) qttest::CloseModal(box);
        closed = true;
    });
    GetParam().open(*form, real_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 2 * kOpenMs));  // a grid opens its editor after the click
    QObject::disconnect(counting);

    EXPECT_TRUE(opened) << "no box was open";
    EXPECT_FALSE(lost);
    EXPECT_GE(answered, kOpenMs / kStatusMs * 8 / 10) << "of about " << kOpenMs / kStatusMs;
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->FileValueLabel->text() == "handed.wex"; }, kQuietMs));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(link->Engine().LinkUp());
}

const QString kTitle = "Box";

INSTANTIATE_TEST_SUITE_P(
    EveryBox, BoxesUnderTheLinkTest,
    ::testing::Values(
        Box{"Confirm", [](TMainForm&, Prompter& p) { p.Confirm(kTitle, "?", "Yes", false, "No"); }},
        Box{"ConfirmOkCancel", [](TMainForm&, Prompter& p) { p.ConfirmOkCancel(kTitle, "?"); }},
        Box{"Information", [](TMainForm&, Prompter& p) { p.Information(kTitle, "!"); }},
        Box{"Error", [](TMainForm&, Prompter& p) { p.Error(kTitle, "!"); }},
        Box{"Warning", [](TMainForm&, Prompter& p) { p.Warning(kTitle, "!"); }},
        Box{"AccessCode", [](TMainForm&, Prompter& p) { p.AccessCode(lang::English, "00"); }},
        Box{"OpenFile", [](TMainForm&, Prompter& p) { p.OpenFileName(lang::English, QDir::tempPath()); }},
        Box{"SaveFile", [](TMainForm&, Prompter& p) { p.SaveFileName(lang::English, QDir::tempPath()); }},
        Box{"CompareFile",
            [](TMainForm&, Prompter& p) { p.OtherFileName(Prompter::OtherFile::Compare, lang::English, QDir::tempPath()); }},
        Box{"CsvExport",
            [](TMainForm&, Prompter& p) { p.OtherFileName(Prompter::OtherFile::CsvExport, lang::English, QDir::tempPath()); }},
        Box{"ReportFile", [](TMainForm&, Prompter& p) { p.ReportFileName(lang::English, QDir::tempPath(), "Wex.pdf"); }},
        Box{"Overwrite", [](TMainForm&, Prompter& p) { p.Overwrite(lang::English, QDir::tempPath() + "/x.wex"); }},
        Box{"Clock", [](TMainForm&, Prompter& p) { p.SetDateAndTime(lang::English); }},
        Box{"Differences", [](TMainForm&, Prompter& p) { p.ShowDifferences(lang::English, "Differs", {"a -> b"}); }},
        Box{"About", [](TMainForm& form, Prompter&) { ShowAbout(&form, lang::English); }},
        Box{"Notes", [](TMainForm& form, Prompter&) { form.StatisticsSheet()->NoteButton->click(); }},
        Box{"Settings", [](TMainForm& form, Prompter&) { form.General->trigger(); }},
        Box{"Transmitter", [](TMainForm& form, Prompter&) { form.TransmittersSheet()->NewTxButton->click(); }}),
    [](const ::testing::TestParamInfo<Box>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wex::testing
#endif
