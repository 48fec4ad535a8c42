// The main window when the world around it fails: the controller unplugged in the middle of a
// transfer, noise on the line, a full disk, a settings file of junk. Each failure is told, the
// program goes on, and no file the user saved is touched.
#ifndef _WIN32
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <random>
#include <system_error>

#include "link/LinkTexts.h"
#include "model/DayTime.h"
#include "tests/qt/MainFormZlsimFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace wex::testing {
namespace {

using wex::test::FileSizeLimit;

// A save over a full disk: the fixed text, then the system's reason.
const QString kFullDiskText =
    QString(kDiskErrorText) + ": " + QString::fromStdString(std::make_error_code(std::errc::file_too_large).message());

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TIOBuffer SavedSite() {
    TIOBuffer image;
    image.ResetImage(3);
    image.FileVersion.Assign("V5.1");
    image.RelayMode = 2;
    for (int k = 1; k <= 120; ++k) image.Transmitter(k).IDCode = static_cast<std::int16_t>(1000 + k);
    image.ModificationDate = EncodeDate(2025, 6, 1);
    image.ProgrammingDate = EncodeDate(2025, 6, 2);
    return image;
}

// ---- the controller and the line ----

class MainFormLineFaultTest : public MainFormZlsimTest {
protected:
    // The site file is open in the window, as saved.
    void OpenSite() {
        site = FilePath("site.wex");
        WriteFile(site, Record(SavedSite()));
        saved = FileBytes(site);
        prompter.fileNames = {site};
        form->OpenFile->trigger();
        ASSERT_EQ(Image().RelayMode, 2);
        prompter.asked.clear();
    }
    // Pulls the cable once `midway` holds, and waits for the window to tell.
    void UnplugWhen(const std::function<bool()>& midway) {
        prompter.asked.clear();  // the command's own question
        ASSERT_TRUE(RunUntil(midway));
        simulator_->Kill();
        WaitForBox(1);
        ASSERT_EQ(prompter.Kinds(), QStringList({"error"}));
        EXPECT_EQ(prompter.asked[0].message, QString(serial.PortDisconnected).trimmed());
        EXPECT_EQ(link->Engine().operation(), Operation::Idle);
        EXPECT_FALSE(form->ReadZL->isEnabled());
        EXPECT_EQ(FileBytes(site), saved);
        prompter.asked.clear();
    }
    // A box the link raises comes after the link's handler, when no link event may be left to wait for.
    void WaitForBox(std::size_t asked) {
        QDeadlineTimer deadline(kQuietMs);
        while (prompter.asked.size() < asked && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // The controller plugged in again, as a new terminal chosen in the port menu.
    void PlugInAgain() {
        Simulate();
        form->Settings().ComDevice[0] = simulator_->Path().toStdString();
        form->CableCom1->trigger();
        ASSERT_TRUE(RunUntil([&] { return form->ReadZL->isEnabled(); }));
    }
    void ReadWhole() {
        form->ReadZL->trigger();
        ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
        EXPECT_EQ(UsedTransmitters(Image()), 500);
    }

    QString site;
    QByteArray saved;
};

TEST_F(MainFormLineFaultTest, ControllerUnpluggedMidReadIsToldAndAReadAfterReplugSucceeds) {
    StartOnSimulator();
    OpenSite();
    prompter.answers = {true};
    form->ReadZL->trigger();
    UnplugWhen([&] { return UsedTransmitters(Image()) > 0; });  // the first transmitter block came
    EXPECT_LT(UsedTransmitters(Image()), 500);

    PlugInAgain();
    prompter.answers = {true, false};  // read: OK; save what the broken read left: no
    ReadWhole();
    EXPECT_EQ(FileBytes(site), saved);
}

TEST_F(MainFormLineFaultTest, ControllerUnpluggedMidProgrammingStampsNothingAndSavesNothing) {
    StartOnSimulator();
    OpenSite();
    prompter.answers = {true};
    form->WriteZL->trigger();
    UnplugWhen([&] { return link->Engine().ProgrammingStep() >= 3; });  // among the transmitters
    EXPECT_EQ(Image().ProgrammingDate, SavedSite().ProgrammingDate);

    PlugInAgain();
    prompter.answers = {true};
    form->WriteZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ProgrammingDone));
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel"}));
    EXPECT_NE(FileBytes(site), saved);  // now it holds the programming date
    const TIOBuffer held = HeldBySimulator();
    EXPECT_EQ(held.RelayMode, 2);
    EXPECT_EQ(held.Transmitter(120).IDCode, 1120);
}

// The quiet save after a programming meets a full disk: the programming stands, the failed save is
// told, and the file keeps its bytes; the programming stamps stay in the image. The backup before
// the programming is switched off: on this disk it could not be saved, and nothing would be
// programmed.
TEST_F(MainFormLineFaultTest, FullDiskAtTheSaveAfterProgrammingIsToldAndTheFileStaysWhole) {
    StartOnSimulator("[Programming]\nBackup=0\n");
    OpenSite();
    prompter.answers = {true};
    {
        const FileSizeLimit full(256);
        form->WriteZL->trigger();
        ASSERT_TRUE(MessPanelShows(serial.ProgrammingDone));
        WaitForBox(2);
    }
    ASSERT_EQ(prompter.Kinds(), QStringList({"okcancel", "information"}));
    EXPECT_EQ(prompter.asked[1].message, kFullDiskText);
    EXPECT_EQ(FileBytes(site), saved);
    EXPECT_NE(Image().ProgrammingDate, SavedSite().ProgrammingDate);
    EXPECT_EQ(HeldBySimulator().Transmitter(120).IDCode, 1120);
}

// A burst of junk that arrives on its own is dropped whole; the datagram behind it still counts.
// A datagram the junk hits is dropped too: the controller gives the exchange up, and at its next
// status datagram the program asks again from the start.
TEST_F(MainFormLineFaultTest, NoiseBurstsLeaveEveryTransferWhole) {
    QStringList faults;
    for (const char* at : {"noise@2", "noise@read:1", "noise@read:3", "noise@read:6", "wrong-header@read:4",
                           "noise@prog:1", "noise@prog:4", "noise@prog:20", "wrong-header@prog:10"})
        faults << "--fault" << at;
    StartOnSimulator({}, faults);
    OpenSite();
    prompter.answers = {true};
    ReadWhole();
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel"}));

    Image().RelayMode = 1;
    prompter.answers = {true, false};  // program: OK; save the read image first: no
    form->WriteZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ProgrammingDone));
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel", "okcancel", "confirm"}));
    const TIOBuffer held = HeldBySimulator();
    EXPECT_EQ(held.RelayMode, 1);
    EXPECT_EQ(held.Transmitters, Image().Transmitters);
}

// ---- the disk ----

// Each write is refused the moment the disk is full: a save, a save over another file, and the
// settings at exit. Every file that was there before keeps its bytes, and the image stays modified.
TEST_F(MainFormTest, FullDiskIsToldAtEverySaveAndEveryPreviousFileStaysWhole) {
    WriteSettings("[Config]\nLang=3\n[Mine]\nKeep=1\n");
    Start();
    const QString site = FilePath("site.wex"), other = FilePath("other.wex");
    WriteFile(site, Record(SavedSite()));
    WriteFile(other, Record(TIOBuffer{}));
    const QByteArray siteBytes = FileBytes(site), otherBytes = FileBytes(other),
                     settingsBytes = FileBytes(SettingsFile());
    prompter.fileNames = {site};
    form->OpenFile->trigger();
    Image().RelayMode = 1;
    prompter.asked.clear();

    const FileSizeLimit full(256);
    form->SaveFile->trigger();
    prompter.fileNames = {other};
    prompter.answers = {true};  // overwrite
    form->SaveFileAs->trigger();
    prompter.answers = {false};  // save changes at exit: no
    form->Exit->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList({"information", "save", "overwrite", "information", "confirm", "error"}));
    EXPECT_EQ(prompter.asked[0].message, kFullDiskText);
    EXPECT_EQ(prompter.asked[3].message, kFullDiskText);
    EXPECT_TRUE(prompter.asked[5].message.startsWith("The settings could not be saved"));
    EXPECT_EQ(FileBytes(site), siteBytes);
    EXPECT_EQ(FileBytes(other), otherBytes);
    EXPECT_EQ(FileBytes(SettingsFile()), settingsBytes);
    EXPECT_EQ(form->Files().CurrentFileName(), site.toStdString());
    EXPECT_TRUE(form->Model().IsModified());
    EXPECT_EQ(QDir(FilePath("")).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

// ---- the settings file ----

QByteArray RandomBytes(std::size_t size) {
    std::mt19937 random(7);
    QByteArray bytes;
    for (std::size_t i = 0; i < size; ++i) bytes.append(static_cast<char>(random() & 0xFF));
    return bytes;
}

struct JunkSettings {
    const char* name;
    QByteArray ini;
};
void PrintTo(const JunkSettings& junk, std::ostream* os) { *os << junk.name; }

class MainFormJunkSettingsTest : public MainFormTest, public ::testing::WithParamInterface<JunkSettings> {};

// Whatever the file holds, the program starts with settings it can use, and writes back a file that
// reads as the same settings.
TEST_P(MainFormJunkSettingsTest, StartsWithUsableSettingsAndWritesThemBackReadable) {
    WriteSettings(GetParam().ini);
    Start();
    const ProgramSettings& s = form->Settings();
    EXPECT_TRUE(s.Lang == lang::French || s.Lang == lang::German || s.Lang == lang::English) << s.Lang;
    for (const int width : s.GridWid) EXPECT_TRUE(width >= 30 && width <= 150) << width;
    EXPECT_TRUE(s.CablePort >= 0 && s.CablePort <= 4) << s.CablePort;
    for (const std::string& line : s.Str) EXPECT_LE(QString::fromStdString(line).size(), 40);
    EXPECT_FALSE(form->Model().IsModified());
    // The report takes its header lines and their fonts from the settings.
    const bool toPdf = QPrinterInfo::defaultPrinter().isNull();
    if (toPdf) {
        prompter.fileNames = {FilePath("report.pdf")};
        form->PrintFile->trigger();
        EXPECT_TRUE(FileBytes(FilePath("report.pdf")).startsWith("%PDF-"));
    }

    form->Exit->trigger();
    EXPECT_EQ(prompter.Kinds(), toPdf ? QStringList({"information", "report"}) : QStringList());  // no printer: told, then the PDF
    EXPECT_EQ(LoadSettings(SettingsFile().toStdString()), s);
}

QByteArray LongLines() {
    return "[Config]\nLang=" + QByteArray(1 << 20, '9') + "\n" + QByteArray(100'000, 'K') + "=1\n[Utilis]\nStr1=" +
           QByteArray(100'000, 'x') + "\nFntN1=" + QByteArray(100'000, 'A') + "\n[" + QByteArray(100'000, 'S') + "]\n";
}

QByteArray HugeNumbers() {
    return "[Config]\nLang=99999999999999999999\nGridWid1=-99999999999999999999\nGridWid2=4294967346\n"
           "CablePort=4294967297\nTXs=1e400\nTypeZL=-2147483649\nSlaves=0x20\nDatUS=18446744073709551616\n"
           "[Utilis]\nFntS1=2147483648\n";
}

INSTANTIATE_TEST_SUITE_P(
    Junk, MainFormJunkSettingsTest,
    ::testing::Values(JunkSettings{"RandomBytes", RandomBytes(64 * 1024)},
                      JunkSettings{"BinaryAmongKeys", QByteArray("[Config]\nLang=0\0\x01\x02\nGridWid1=\xFF\xFE\n"
                                                                 "[Utilis]\nStr1=a\0b\n\0\0\0[Setups]\nLast1=\x80\x81\n",
                                                                 64)},
                      JunkSettings{"LongLines", LongLines()},
                      JunkSettings{"HugeNumbers", HugeNumbers()},
                      JunkSettings{"ReportFonts", "[Utilis]\nStr1=Site\nStr2=Ward\nStr3=Bed\nFntS1=100000\nFntS2=-5\n"
                                                  "FntS3=0\nFntN1=" + QByteArray(10'000, 'Z') + "\nFntN2=\n"},
                      JunkSettings{"BrokenSyntax", "[Config\nLang=1\n[[[\n=\n==\n]\n;\n[Utilis]\nStr1\nStr2=="}),
    [](const auto& test) { return std::string(test.param.name); });

// Numbers too large for their field are no numbers: each key keeps its default.
TEST_F(MainFormTest, SettingsWithHugeNumbersStartWithTheDefaults) {
    WriteSettings(HugeNumbers());
    Start();
    const ProgramSettings s = form->Settings(), defaults;
    EXPECT_EQ(s.Lang, defaults.Lang);
    EXPECT_EQ(s.GridWid, defaults.GridWid);
    EXPECT_EQ(s.CablePort, defaults.CablePort);
    EXPECT_EQ(s.TXs, defaults.TXs);
    EXPECT_EQ(s.TypeZL, defaults.TypeZL);
    EXPECT_EQ(s.Slaves, defaults.Slaves);
    EXPECT_EQ(s.DatUS, defaults.DatUS);
    EXPECT_EQ(s.FntS, defaults.FntS);
}

}  // namespace
}  // namespace wex::testing
#endif
