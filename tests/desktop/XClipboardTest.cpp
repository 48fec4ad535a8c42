// The transmitter rows through the real clipboard of an X server: copied in the window, read by
// another program (xclip, and LibreOffice Calc where it is installed), put back by it and pasted
// in the window, the table unchanged. Runs on the xcb platform under a virtual display.
#include <QClipboard>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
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

// `text` on the clipboard, held by xclip: it goes on in the background, and takes the clipboard
// from the window a moment after it started.
void XclipHolds(const QByteArray& text) {
    Xclip({"-i"}, text);
    for (int waited = 0; QGuiApplication::clipboard()->ownsClipboard() && waited < 10000; waited += 10) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_FALSE(QGuiApplication::clipboard()->ownsClipboard()) << "xclip did not take the clipboard";
}

// What LibreOffice Calc makes of a text file read with the CSV import of `separator` ("9" for
// tabs, "44" for commas): the cells as shown, written with that separator, as Calc copies cells.
// Empty when it cannot be run.
QByteArray CellsInCalc(const QString& file, const char* separator, const QString& profile) {
    const QString out = file + ".cells";
    QProcess calc;
    calc.start("soffice", {"-env:UserInstallation=file://" + profile, "--headless",
                           QString("--infilter=CSV:%1,34,76,1").arg(separator),
                           "--convert-to", QString("csv:Text - txt - csv (StarCalc):%1,34,76,1,,0,false,true,true").arg(separator),
                           "--outdir", out, file});
    if (!calc.waitForFinished(120000) || calc.exitCode() != 0) return {};
    QFile cells(out + "/" + QFileInfo(file).completeBaseName() + ".csv");
    return cells.open(QIODevice::ReadOnly) ? cells.readAll() : QByteArray();
}

class XClipboardTest : public MainFormTest {
protected:
    // A table whose values spreadsheets like to turn into numbers or dates.
    void FillTricky() {
        const char* ext[] = {"0012", "1E03", "  12", "00A1", "3-04", "1.50"};
        for (int k = 1; k <= 12; ++k) {
            TransmitterRecord& t = Image().Transmitter(k);
            t.IDCode = EncodeIDCode(k % 3, k * 97);
            t.Floor = k % 4 == 0 ? kNotSet : k, t.Room = k * 20, t.PagerBed = k % 5 == 0 ? kNotSet : k * 11;
            t.ExtNumber.Assign(ext[k % 6]);
        }
        Image().Transmitter(13).IDCode = 17300;
    }
};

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
    XclipHolds(text);
    page->TXGrid->SelectRow(1);
    form->PasteItem->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList{"confirm"}) << prompter.asked.back().message.toStdString();
    EXPECT_EQ(prompter.asked[0].message, "Replace 1 used entries?");
    EXPECT_EQ(Image().Transmitters, before.Transmitters);
}

// Calc taking the rows the window put on the clipboard, as another program read them there, gives
// the cells it gives when it opens the CSV export of the same entries; those cells, copied back,
// paste into the window as the entries they came from.
TEST_F(XClipboardTest, ASpreadsheetTakesTheCopiedRowsAsTheCsvExportsCellsAndGivesThemBack) {
    if (QStandardPaths::findExecutable("soffice").isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    WriteSettings("[Config]\nLang=3\n");
    Start();
    FillTricky();
    TransmittersPage* page = form->TransmittersSheet();
    form->MainTabs->setCurrentIndex(TabOf(page));
    form->show();
    form->DisplayConfiguration();
    std::vector<int> rows(13);
    std::iota(rows.begin(), rows.end(), 1);
    page->TXGrid->SelectRows(rows);
    form->CopyItem->trigger();
    QTemporaryDir folder;
    WriteFile(folder.filePath("copied.csv"), Xclip({"-o", "-t", "UTF8_STRING"}));
    ASSERT_TRUE(WriteTransmitterCsv(folder.filePath("export.csv").toStdString(), Image()).empty());

    const QByteArray pasted = CellsInCalc(folder.filePath("copied.csv"), "9", folder.filePath("profile"));
    QByteArray opened = CellsInCalc(folder.filePath("export.csv"), "44", folder.filePath("profile"));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(QByteArray(pasted).replace('\t', ','), opened);
    for (const char* kept : {"0012", "1E03", "  12", "3-04", "1.50", "17300"}) EXPECT_TRUE(opened.contains(kept)) << kept;

    // Copied back from Calc, as it shows the cells, and pasted over a table changed meanwhile.
    const TIOBuffer before = Image();
    for (const int k : rows) Image().Transmitter(k).Room = 0;
    form->DisplayConfiguration();
    XclipHolds(pasted);
    page->TXGrid->SelectRow(1);
    prompter.answers = {true};
    form->PasteItem->trigger();
    ASSERT_EQ(prompter.Kinds(), QStringList{"confirm"}) << prompter.asked.back().message.toStdString();
    EXPECT_EQ(prompter.asked[0].message, "Replace 13 used entries?");
    EXPECT_EQ(Image().Transmitters, before.Transmitters);
}

}  // namespace
}  // namespace wex::testing
