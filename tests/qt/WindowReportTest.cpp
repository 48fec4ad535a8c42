// The window prints what wexcli prints for the same settings file: every word of every page in
// its place, for a Zorvalink 3 and a Zorvalink 4 (a type-3 setting used to print as type 4).
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinterInfo>
#include <cmath>

#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "tests/qt/MainFormFixture.h"
#include "tests/support/FullReportImage.h"
#include "tests/support/PdfWords.h"
#include "ui/pages/StatisticsPage.h"

namespace wex::testing {
namespace {

constexpr double kToleranceMm = 0.01;

// The print date is each program's own: the words right of its label on every page.
bool PrintDate(const test::Word& word) { return word.y < 12.5 && word.x > 150; }

void ExpectSameWords(const test::PdfPages& window, const test::PdfPages& cli) {
    ASSERT_EQ(window.size(), cli.size());
    for (std::size_t n = 0; n < window.size(); ++n) {
        std::vector<test::Word> a, b;
        std::ranges::copy_if(window[n], std::back_inserter(a), [](const test::Word& w) { return !PrintDate(w); });
        std::ranges::copy_if(cli[n], std::back_inserter(b), [](const test::Word& w) { return !PrintDate(w); });
        ASSERT_EQ(a.size(), b.size()) << "page " << n + 1;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].text, b[i].text) << "page " << n + 1;
            EXPECT_LT(std::fabs(a[i].x - b[i].x), kToleranceMm) << "page " << n + 1 << " " << a[i].text.toStdString();
            EXPECT_LT(std::fabs(a[i].y - b[i].y), kToleranceMm) << "page " << n + 1 << " " << a[i].text.toStdString();
        }
    }
}

// The program's version is the one its main() sets, as wexcli's is built in.
class WindowReportTest : public MainFormTest {
protected:
    void SetUp() override {
        if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer would print the report";
        previousVersion_ = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(WEX_VERSION);
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(previousVersion_); }

private:
    QString previousVersion_;
};

TEST_F(WindowReportTest, IsWhatWexcliPrintsForTheSameSettings) {
    // Four-character numbers, which a Zorvalink 3 does not have: its window shows the floors.
    TIOBuffer image = test::FullReportImage(0);
    image.FileVersion.Assign("V5.1");
    const QString file = FilePath("Site B.wex");
    WriteFile(file, Record(image));
    const QByteArray common = "DatUS=1\nLang=0\nTXs=300\nSlaves=16\n[Utilis]\nStr1=Résidence Les Tilleuls\n"
                              "FntN1=Arial\nFntS1=16\nStr3=Aile B\n";
    for (const char* type : {"3", "4"}) {
        SCOPED_TRACE(std::string("Zorvalink ") + type);
        link = {};
        form.reset();
        WriteSettings("[Config]\nTypeZL=" + QByteArray(type) + "\n" + common);
        Start();
        prompter.fileNames = {file};
        form->OpenFile->trigger();
        const QString windowPdf = FilePath(QString("window-%1.pdf").arg(type));
        prompter.fileNames = {windowPdf};
        form->PrintFile->trigger();

        const QString cliPdf = FilePath(QString("wexcli-%1.pdf").arg(type));
        const QString settings = QDir(qEnvironmentVariable("APPDATA")).filePath("Wex/WEX5.INI");
        ASSERT_EQ(test::RunProgram(WEXCLI_PATH, {"print", file, "--pdf", cliPdf, "--settings", settings}).code, 0);
        const test::PdfPages window = test::PdfWords(windowPdf), cli = test::PdfWords(cliPdf);
        ASSERT_FALSE(window.empty());
        ExpectSameWords(window, cli);
        // The list shows what the type shows: floors on a Zorvalink 3, the numbers on a 4.
        const bool numbers = std::ranges::any_of(window[2], [](const test::Word& w) { return w.text == "1001"; });
        EXPECT_EQ(numbers, std::string(type) == "4");
    }
}

#ifndef _WIN32
// The first page names the firmware of the controller the window is connected to, as the
// Statistics page shows it, and "unknown" while no controller has told it.
TEST_F(WindowReportTest, NamesTheFirmwareOfTheConnectedController) {
    const auto firmwareOnPage1 = [&](const QString& pdf) {
        prompter.fileNames = {pdf};
        form->PrintFile->trigger();
        const test::PdfPages pages = test::PdfWords(pdf);
        QStringList row;  // the second row of the controller, right of its label
        if (!pages.empty())
            for (const test::Word& word : pages[0])
                if (std::fabs(word.y - 204) < 1 && word.x > 150) row << word.text;
        return row.join(' ');
    };
    Start();
    EXPECT_EQ(firmwareOnPage1(FilePath("unlinked.pdf")), "unknown");

    e2e::ZlsimProcess simulator({"--version-letter", "B", "--interval", "100"});
    link = {};
    form.reset();
    WriteSettings("[Config]\nCablePort=1\n[Ports]\nCom1=" + simulator.Path().toUtf8() + "\n");
    Start();
    ASSERT_TRUE(RunLinkUntil(*link, [&] { return form->ReadZL->isEnabled(); }, 5000));
    const QString shown = form->StatisticsSheet()->ZLVersionLabel->text();
    EXPECT_TRUE(shown.startsWith("111.")) << shown.toStdString();
    EXPECT_EQ(firmwareOnPage1(FilePath("linked.pdf")), shown);
}
#endif

}  // namespace
}  // namespace wex::testing
