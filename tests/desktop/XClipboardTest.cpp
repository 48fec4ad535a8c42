// The transmitter rows through the real clipboard of an X server: copied in the window, read by
// another program (xclip), put back by it and pasted in the window, the table unchanged. Runs on
// the xcb platform under a virtual display.
#include <QClipboard>
#include <QProcess>
#include <QTabWidget>
#include <numeric>

#include "files/TransmitterCsv.h"
#include "model/RadioCode.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

// xclip on the clipboard selection; the window answers it meanwhile, so its events keep running.
QByteArray Xclip(const QStringList& args, const QByteArray& input = {}) {
    QProcess xclip;
    xclip.start("xclip", QStringList{"-selection", "clipboard"} + args);
    EXPECT_TRUE(xclip.waitForStarted(5000));
    if (!input.isNull()) xclip.write(input);
    xclip.closeWriteChannel();
    for (int waited = 0; xclip.state() != QProcess::NotRunning && waited < 10000; waited += 10) {
        QCoreApplication::processEvents();
        xclip.waitForFinished(10);
    }
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return xclip.readAllStandardOutput();
}

class XClipboardTest : public MainFormTest {};

TEST_F(XClipboardTest, RowsCopiedToAnotherProgramAndBackLeaveTheTableUnchanged) {
    WriteSettings("[Config]\nLang=3\n");
    Start();
    for (int k = 1; k <= 40; ++k) {
        TransmitterRecord& t = Image().Transmitter(k);
        t.IDCode = EncodeIDCode(k % 3, k * 7);
        t.Floor = k / 10, t.Room = k, t.PagerBed = k % 250;
        t.ExtNumber.Assign(k % 2 ? "0012" : "1E03");
    }
    Image().Transmitter(41).IDCode = 17300;  // a code of no type, written as it is stored
    TransmittersPage* page = form->TransmittersSheet();
    form->MainTabs->setCurrentIndex(TabOf(page));
    form->show();  // no window manager makes it active: the Edit menu's items stand for the keys
    form->DisplayConfiguration();
    const TIOBuffer before = Image();
    std::vector<int> rows(41);
    std::iota(rows.begin(), rows.end(), 1);
    page->TXGrid->SelectRows(rows);

    form->CopyItem->trigger();
    const QByteArray text = Xclip({"-o", "-t", "UTF8_STRING"});
    EXPECT_EQ(text.toStdString(), TransmittersToText(before, rows, '\t'));
    EXPECT_EQ(Xclip({"-o", "-t", "text/csv"}).toStdString(), TransmittersToText(before, rows, ','));

    // Entries 1 to 40 come back as new rows; 41 keeps its code, which no type stands for, only as
    // its own entry's: it stays used, its room changed.
    for (int k = 1; k <= 40; ++k) Image().Transmitter(k).Clear();
    Image().Transmitter(41).Room = 7;
    form->DisplayConfiguration();
    prompter.answers = {true};
    Xclip({"-i"}, text);  // xclip now holds the clipboard, the window gives it up
    page->TXGrid->SelectRow(1);
    form->PasteItem->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList{"confirm"}) << prompter.asked.back().message.toStdString();
    EXPECT_EQ(prompter.asked[0].message, "Replace 1 used entries?");
    EXPECT_EQ(Image().Transmitters, before.Transmitters);
}

}  // namespace
}  // namespace wex::testing
