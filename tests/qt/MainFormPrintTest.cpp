// The Print command where the system has no printer: the user is told, then the report goes to the
// PDF file chosen.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <system_error>

#include "model/RadioCode.h"
#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

class MainFormPrintTest : public MainFormTest {
protected:
    void SetUp() override {
        if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer would print the report";
        Start();
    }

    // Opens a configuration with `used` transmitters as file `name`.
    void Open(const QString& name, int used) {
        TIOBuffer image;
        image.ResetImage(3);
        image.FileVersion.Assign("V5.1");
        for (int k = 1; k <= used; ++k) image.Transmitter(k).IDCode = EncodeIDCode(kTypeK52, k);
        WriteFile(FilePath(name), Record(image));
        prompter.fileNames = {FilePath(name)};
        form->OpenFile->trigger();
        ASSERT_EQ(Image().Transmitter(used).IDCode, EncodeIDCode(kTypeK52, used));
        prompter.asked.clear();
    }

    static int PdfPages(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QByteArray pdf = file.readAll();
        return pdf.startsWith("%PDF-") ? static_cast<int>(pdf.count("/Type /Page\n")) : -1;
    }
};

TEST_F(MainFormPrintTest, WritesTheChosenPdfWithTheWindowBusyAndClosingRefused) {
    Open("Site1.wex", 150);
    form->show();
    struct {
        QString messPanel;
        bool fileMenu = true;
        bool waitCursor = false;
        bool closed = true;
    } during;
    prompter.whileReportAsked = [&] {
        QTimer::singleShot(0, form.get(), [&] {
            during.messPanel = form->MessPanel->text();
            during.fileMenu = form->Fichier->menuAction()->isEnabled();
            during.waitCursor =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            during.closed = form->close();
        });
    };
    const QString pdf = FilePath("site1 report.pdf");
    prompter.fileNames = {pdf};
    form->PrintFile->trigger();

    EXPECT_EQ(prompter.Kinds(), QStringList({"information", "report"}));
    EXPECT_EQ(prompter.asked[0].message, "No printer was found: the report goes into a PDF file.");
    EXPECT_EQ(prompter.suggestedNames, QStringList({"Site1.pdf"}));
    EXPECT_EQ(PdfPages(pdf), 4);
    EXPECT_EQ(during.messPanel, " Printing Page: 1");
    EXPECT_FALSE(during.fileMenu);
    EXPECT_TRUE(during.waitCursor);
    EXPECT_FALSE(during.closed);
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_TRUE(form->isVisible());

    EXPECT_EQ(form->MessPanel->text(), " " + FilePath("Site1.wex").toLower());
    EXPECT_TRUE(form->Fichier->menuAction()->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(form->Printing());
}

TEST_F(MainFormPrintTest, NothingIsWrittenWhenTheUserStepsBack) {
    Open("site1.wex", 1);
    const QString existing = FilePath("old.pdf");
    WriteFile(existing, "the previous report");
    const struct {
        const char* name;
        QStringList fileNames;
        std::deque<bool> answers;
        QStringList kinds;
    } cases[] = {
        {"cancelled dialog", {""}, {}, {"information", "report"}},
        {"existing file kept", {existing}, {false}, {"information", "report", "overwrite"}},
    };
    for (const auto& c : cases) {
        prompter.asked.clear();
        prompter.fileNames = c.fileNames;
        prompter.answers = c.answers;
        form->PrintFile->trigger();
        EXPECT_EQ(prompter.Kinds(), c.kinds) << c.name;
        EXPECT_EQ(form->MessPanel->text(), " " + FilePath("site1.wex").toLower()) << c.name;
    }
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the previous report");

    prompter.asked.clear();
    prompter.fileNames = {existing};
    prompter.answers = {true};
    form->PrintFile->trigger();
    EXPECT_EQ(PdfPages(existing), 3);
}

TEST_F(MainFormPrintTest, UnwritablePdfIsReportedAsADiskError) {
    prompter.fileNames = {FilePath("no such folder/report.pdf")};
    form->PrintFile->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList({"information", "report", "information"}));
    const QString missing = QString::fromStdString(std::make_error_code(std::errc::no_such_file_or_directory).message());
    EXPECT_EQ(prompter.asked[2].message, "Error accessing to disk: " + missing);
    EXPECT_EQ(prompter.suggestedNames, QStringList({"Wex.pdf"}));
    EXPECT_TRUE(form->Fichier->menuAction()->isEnabled());
    EXPECT_FALSE(form->Printing());
}

#ifndef _WIN32
// The acknowledgement column has the rows the connected controller takes.
TEST_F(MainFormPrintTest, AcknowledgementRowsFollowTheConnectedController) {
    const struct {
        const char* letter;
        const char* column;
    } cases[] = {{"b", "1\n2\n3\n4\n5"}, {"B", "1\n2\n3\n4\n5\n6"}};
    for (const auto& c : cases) {
        e2e::ZlsimProcess simulator({"--version-letter", c.letter, "--interval", "100"});
        link = nullptr;
        form.reset();
        WriteSettings("[Config]\nCablePort=1\n[Ports]\nCom1=" + simulator.Path().toUtf8() + "\n");
        Start();
        ASSERT_TRUE(RunLinkUntil(*link, [&] { return form->ReadZL->isEnabled(); }, 5000)) << c.letter;
        const QString pdf = FilePath(QString("ack-%1.pdf").arg(c.letter));
        prompter.fileNames = {pdf};
        form->PrintFile->trigger();

        // The numbers of rows 1 to 6: page 1, x 142 to 150 mm, y 69 to 93 mm, in points.
        QProcess pdftotext;
        pdftotext.start(QStandardPaths::findExecutable("pdftotext"),
                        {"-f", "1", "-l", "1", "-r", "72", "-x", "402", "-y", "196", "-W", "23", "-H", "68", pdf, "-"});
        ASSERT_TRUE(pdftotext.waitForFinished(60'000));
        EXPECT_EQ(QString::fromUtf8(pdftotext.readAllStandardOutput()).trimmed(), c.column) << c.letter;
    }
}
#endif

}  // namespace
}  // namespace wex::testing
