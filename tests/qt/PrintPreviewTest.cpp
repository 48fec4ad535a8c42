// File > Print preview shows the report's pages as they will print, and File > Export PDF writes
// them into the file the user chooses.
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <filesystem>

#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

TEST_F(MainFormTest, PrintPreviewShowsEveryPageOfTheReportAndHoldsTheCommands) {
    Start();
    for (int k = 1; k <= 250; ++k) Image().Transmitter(k).IDCode = static_cast<std::int16_t>(k);  // three list pages
    const report::ReportContext context{"", Now(), "", "", kQuitTransmitterCount, &report::PaintedMetrics()};
    const std::size_t pages = report::BuildReport(Image(), form->Settings(), context).pages.size();
    int shown = 0;
    bool held = false;
    qttest::WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& preview) {
        auto* sheets = preview.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(sheets, nullptr);
        sheets->updatePreview();
        shown = sheets->pageCount();
        held = !form->OpenFile->isEnabled() && !form->General->isEnabled();
        if (const char* dir = std::getenv("SHOTS")) preview.grab().save(QString("%1/preview.png").arg(dir));
        preview.reject();
    });
    form->PrintPreview->trigger();
    EXPECT_EQ(shown, static_cast<int>(pages));
    EXPECT_GE(shown, 5);
    EXPECT_TRUE(held);
    EXPECT_TRUE(form->OpenFile->isEnabled());
}

TEST_F(MainFormTest, ExportPdfWritesTheReportIntoTheChosenFile) {
    Start();
    const QString pdf = FilePath("ward.pdf");
    prompter.fileNames = {pdf};
    form->ExportPdf->trigger();
    EXPECT_EQ(prompter.Kinds(), QStringList({"report"}));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");

    prompter.asked.clear();
    prompter.fileNames = {""};  // cancelled: nothing written
    const QString other = FilePath("other.pdf");
    form->ExportPdf->trigger();
    EXPECT_EQ(prompter.Kinds(), QStringList({"report"}));
    EXPECT_FALSE(QFile::exists(other));
}

// A PDF file chosen in the preview's print dialog is written as Export PDF writes it: what is no
// regular file is refused and kept, and the user is told why.
TEST_F(MainFormTest, PdfFilePrintedFromThePreviewIsWrittenByTheSafeWriter) {
    Start();
    const QString fifo = FilePath("fifo.pdf");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const struct {
        QString file;
        QStringList asked;
    } cases[] = {{FilePath("ward.pdf"), {}}, {fifo, {"information"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        prompter.asked.clear();
        qttest::WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& preview) {
            preview.printer()->setOutputFormat(QPrinter::PdfFormat);
            preview.printer()->setOutputFileName(c.file);  // as "Print to File" of the dialog sets it
            preview.findChild<QPrintPreviewWidget*>()->print();
            preview.accept();
        });
        form->PrintPreview->trigger();
        EXPECT_EQ(prompter.Kinds(), c.asked);
    }
    QFile written(FilePath("ward.pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].message, "Error accessing to disk: Not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo.toStdString()));
}

}  // namespace
}  // namespace wex::testing
