// wexcli print: the PDF holds every text of the report's pages where the millimetres put it
// (read back with pdftotext), passes qpdf's check, needs no display, and a failure leaves no PDF
// behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "files/Wexfile.h"
#include "lang/Wexlang.h"
#include "model/Settings.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullReportImage.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/PdfWords.h"

namespace wex::report {
namespace {

constexpr double kToleranceMm = 0.01;

using test::CliResult;
using test::PdfPages;
using test::PdfWords;
using test::Word;

// Without a display, and with a platform that needs one: printing draws on no screen.
CliResult RunWexcli(const QStringList& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return test::RunProgram(WEXCLI_PATH, args, environment);
}

qsizetype VisibleCharacters(const QString& text) {
    return std::ranges::count_if(text, [](QChar c) { return !c.isSpace(); });
}

// The text's first word starts a word of the PDF at its place, or, where the fixed layout lets a
// long label run into the next text, stands inside the word they merged into.
bool Shows(const std::vector<Word>& words, const Text& text, const QString& first) {
    return std::ranges::any_of(words, [&](const Word& word) {
        if (std::fabs(word.y - text.y) >= kToleranceMm) return false;
        if (std::fabs(word.x - text.x) < kToleranceMm) return word.text.startsWith(first);
        return word.x < text.x && text.x < word.right && word.text.contains(first);
    });
}

// Every text of the pages is in the PDF at its place, and the PDF shows no characters besides
// theirs. The text at `skipped` is counted but not placed.
struct Place {
    double x, y;
};
void ExpectSameTexts(const std::vector<Page>& expected, const PdfPages& actual, Place skipped) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        qsizetype expectedChars = 0, actualChars = 0;
        for (const Operation& op : expected[n]) {
            const Text* text = std::get_if<Text>(&op);
            if (!text) continue;
            const QString shown = QString::fromStdString(text->text);
            expectedChars += VisibleCharacters(shown);
            // A text starting with a blank starts further right than its place.
            if (shown.trimmed().isEmpty() || shown.front().isSpace() || (text->x == skipped.x && text->y == skipped.y))
                continue;
            EXPECT_TRUE(Shows(actual[n], *text, shown.section(' ', 0, 0)))
                << "page " << n + 1 << ": \"" << text->text << "\" at (" << text->x << ", " << text->y << ")";
        }
        for (const Word& word : actual[n]) actualChars += VisibleCharacters(word.text);
        EXPECT_EQ(actualChars, expectedChars) << "page " << n + 1;
    }
}

class PrintCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureGuiApplication(); }

    QString File(const QString& name) const { return dir_.filePath(name); }

    // A saved configuration, and the image as loading it gives.
    TIOBuffer SaveConfiguration(const TIOBuffer& image, const QString& name) {
        ProgramSettings settings;
        Configuration config;
        ConfigFiles files(config, settings);
        config.image = image;
        EXPECT_TRUE(files.SaveConfigFileAs(File(name).toStdString()).Ok());
        EXPECT_TRUE(files.LoadConfigFile(File(name).toStdString()).Ok());
        return config.image;
    }

    // The report wexcli lays out for `settings`, with its print date left aside.
    static Report Expected(const TIOBuffer& image, const ProgramSettings& settings, const std::string& fileName) {
        ReportContext context;
        context.fileName = fileName;
        context.now = Now();
        context.wexVersion = WEX_VERSION;
        return BuildReport(image, settings, context);
    }

    // A field of the PDF's document information, as pdfinfo reads it.
    static QString PdfInfo(const QString& pdf, const QString& field) {
        QProcess process;
        process.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
        EXPECT_TRUE(process.waitForFinished(60'000));
        for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
            if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed();
        return {};
    }

    // What qpdf --check finds wrong with the file: empty when nothing.
    static QString QpdfProblems(const QString& pdf) {
        const QString qpdf = QStandardPaths::findExecutable("qpdf");
        if (qpdf.isEmpty()) return "qpdf is missing: run scripts/install-deps";
        QProcess process;
        process.start(qpdf, {"--check", pdf});
        EXPECT_TRUE(process.waitForFinished(60'000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode() == 0 && output.contains("No syntax or stream encoding errors") ? QString() : output;
    }

    QStringList FilesInFolder() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir dir_;
};

TEST_F(PrintCommand, PdfShowsEveryTextAtItsMillimetresInEachLanguage) {
    const TIOBuffer image = SaveConfiguration(test::FullReportImage(), "Full.WEX");
    const struct {
        const char* option;
        int lang;
    } cases[] = {{"fr", lang::French}, {"de", lang::German}, {"en", lang::English}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const QString pdf = File(QString("full-%1.pdf").arg(c.option));
        ASSERT_EQ(RunWexcli({"print", File("Full.WEX"), "--pdf", pdf, "--lang", c.option}).code, 0);

        ProgramSettings settings;
        settings.Lang = c.lang;
        ExpectSameTexts(Expected(image, settings, "Full.WEX").pages, PdfWords(pdf), Place{156, 11});
        EXPECT_EQ(PdfInfo(pdf, "Title"), "full.wex");
        EXPECT_EQ(PdfInfo(pdf, "Creator"), "Wex " WEX_VERSION);
        EXPECT_EQ(PdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");
        EXPECT_EQ(QpdfProblems(pdf), "");
    }
}

// What the window prints for its settings: those of a settings file, and the options over them.
TEST_F(PrintCommand, SettingsFileAndOptionsChooseWhatIsPrinted) {
    TIOBuffer image = test::FullReportImage(0);
    image.ExtNumbering = 0;  // as a Zorvalink 3 shows it
    image = SaveConfiguration(image, "site.wex");
    ProgramSettings saved;
    saved.Lang = lang::German;
    saved.TypeZL = 3;
    saved.TXs = 300;
    saved.Slaves = 16;
    saved.DatUS = true;
    saved.Str = {"Résidence Les Tilleuls", "Aile B", ""};
    saved.FntS = {16, 12, 10};
    const std::string ini = File("WEX5.INI").toStdString();
    ASSERT_EQ(SaveSettings(ini, saved), "");
    const ProgramSettings loaded = LoadSettings(ini);

    const struct {
        const char* name;
        QStringList options;
        ProgramSettings settings;
        std::vector<QString> shown, hidden;  // words of the PDF
    } cases[] = {
        {"type 3", {"--type", "3"}, [] { ProgramSettings s; s.Lang = lang::English; s.TypeZL = 3; return s; }(),
         {"Relay"}, {"Tracking"}},
        {"300 transmitters, 16 relay units", {"--txs", "300", "--slaves", "16"},
         [] { ProgramSettings s; s.Lang = lang::English; s.TXs = 300; s.Slaves = 16; return s; }(),
         {"programmed", "(P)"}, {"(Q)"}},
        {"settings file", {"--settings", QString::fromStdString(ini)}, loaded, {"Résidence", "Aile", "Seite:"}, {"Tracking"}},
        {"settings file and options", {"--settings", QString::fromStdString(ini), "--lang", "fr", "--type", "4"},
         [&] { ProgramSettings s = loaded; s.Lang = lang::French; s.TypeZL = 4; return s; }(), {"Résidence", "Projet"},
         {"Seite:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = File("site.pdf");
        ASSERT_EQ(RunWexcli(QStringList{"print", File("site.wex"), "--pdf", pdf} + c.options).code, 0);
        const PdfPages words = PdfWords(pdf);
        ExpectSameTexts(Expected(image, c.settings, "site.wex").pages, words, Place{156, 11});
        const auto printed = [&](const QString& word) {
            return std::ranges::any_of(words, [&](const std::vector<Word>& page) {
                return std::ranges::any_of(page, [&](const Word& w) { return w.text == word; });
            });
        };
        for (const QString& word : c.shown) EXPECT_TRUE(printed(word)) << word.toStdString();
        for (const QString& word : c.hidden) EXPECT_FALSE(printed(word)) << word.toStdString();
    }

    const CliResult missing = RunWexcli({"print", File("site.wex"), "--pdf", File("x.pdf"), "--settings", File("none.ini")});
    EXPECT_EQ(missing.code, 3);
    EXPECT_TRUE(missing.errors.startsWith("wexcli: " + File("none.ini") + ": ")) << missing.errors.toStdString();
    EXPECT_FALSE(QFile::exists(File("x.pdf")));
}

// Names and header lines print as they are, parentheses and backslashes too; a header font that is
// none of the standard ones prints in the nearest standard family, and the user is told.
TEST_F(PrintCommand, NamesAndHeaderLinesPrintAsTheyAreInTheStandardFonts) {
    const QString name = "Aile (B) \u00e9t\u00e9.WEX";
    const TIOBuffer image = SaveConfiguration(test::FullReportImage(), name);
    ProgramSettings settings;
    settings.Lang = lang::French;
    settings.Str = {"R\u00e9sidence (Nord) \\ S\u00fcd", "Aile B", "Soins"};
    settings.FntN = {"Times New Roman", "Consolas", "Arial"};
    const std::string ini = File("WEX5.INI").toStdString();
    ASSERT_EQ(SaveSettings(ini, settings), "");
    const QString pdf = File("names.pdf");
    const CliResult result = RunWexcli({"print", File(name), "--pdf", pdf, "--settings", QString::fromStdString(ini)});
    ASSERT_EQ(result.code, 0) << result.errors.toStdString();
    EXPECT_EQ(result.errors, "wexcli: note: the font \"Times New Roman\" prints as Helvetica\n"
                             "wexcli: note: the font \"Consolas\" prints as Courier\n");

    const PdfPages words = PdfWords(pdf);
    ExpectSameTexts(Expected(image, LoadSettings(ini), name.toStdString()).pages, words, Place{156, 11});
    QStringList fileRow, headerRow;
    for (const Word& word : words[0]) {
        if (std::fabs(word.y - 15) < kToleranceMm && word.x > 150) fileRow << word.text;
        if (std::fabs(word.y - 13) < kToleranceMm && word.x < 120) headerRow << word.text;
    }
    EXPECT_EQ(fileRow.join(' '), name.toLower());
    EXPECT_EQ(headerRow.join(' '), QString::fromStdString(settings.Str[0]));

    QProcess fonts;
    fonts.start(QStandardPaths::findExecutable("pdffonts"), {pdf});
    ASSERT_TRUE(fonts.waitForFinished(60'000));
    QStringList names;
    for (const QString& line : QString::fromUtf8(fonts.readAllStandardOutput()).split('\n').mid(2))
        if (!line.isEmpty()) names << line.section(' ', 0, 0);
    EXPECT_EQ(names, (QStringList{"Helvetica", "Courier"}));
    EXPECT_EQ(QpdfProblems(pdf), "");
}

TEST_F(PrintCommand, UnreadableFileGivesItsMessage) {
    QFile junk(File("junk.wex"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray("\x04V9.9") + QByteArray(kImageSize, 'x'));  // a format tag, but no known one
    junk.close();
    const struct {
        QString input;
        QString message;
    } cases[] = {
        {File("junk.wex"), kUnsupportedVersionText},
        {File("missing.wex"), ""},  // the system's own text
    };
    for (const auto& c : cases) {
        const CliResult result = RunWexcli({"print", c.input, "--pdf", File("out.pdf")});
        EXPECT_EQ(result.code, 3) << c.input.toStdString();
        EXPECT_TRUE(result.errors.startsWith("wexcli: " + c.input + ": ")) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.contains(c.message)) << result.errors.toStdString();
        EXPECT_FALSE(QFile::exists(File("out.pdf")));
    }
}

TEST_F(PrintCommand, UnwritablePdfLeavesNothingHalfWritten) {
    SaveConfiguration(test::FullReportImage(), "full.wex");
    QFile previous(File("report.pdf"));
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("the previous report");
    previous.close();
    const QStringList before = FilesInFolder();

    const QString missingFolder = File("no such folder/report.pdf");
    const CliResult unreachable = RunWexcli({"print", File("full.wex"), "--pdf", missingFolder});
    EXPECT_EQ(unreachable.code, 3);
    EXPECT_TRUE(unreachable.errors.startsWith("wexcli: " + missingFolder + ": Error accessing to disk: "))
        << unreachable.errors.toStdString();

    CliResult full;
    {
        const test::FileSizeLimit limit(4096);  // the disk fills up halfway through the PDF
        full = RunWexcli({"print", File("full.wex"), "--pdf", File("report.pdf")});
    }
    EXPECT_EQ(full.code, 3);
    EXPECT_TRUE(full.errors.contains("Error accessing to disk")) << full.errors.toStdString();
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), "the previous report");
    EXPECT_EQ(FilesInFolder(), before);
}

TEST_F(PrintCommand, BadArgumentsAreUsageErrors) {
    const QStringList cases[] = {
        {"print", "a.wex"},
        {"print", "--pdf", "out.pdf"},
        {"print", "a.wex", "--pdf", "out.pdf", "--lang", "it"},
        {"print", "a.wex", "b.wex", "--pdf", "out.pdf"},
        {"print", "a.wex", "--pdf"},
        {"print", "a.wex", "--pdf", "out.pdf", "--type", "5"},
        {"print", "a.wex", "--pdf", "out.pdf", "--txs", "400"},
        {"print", "a.wex", "--pdf", "out.pdf", "--slaves", "20"},
        {"print", "a.wex", "--pdf", "out.pdf", "--settings"},
    };
    for (const QStringList& args : cases) EXPECT_EQ(RunWexcli(args).code, 2) << args.join(' ').toStdString();
}

// The PDF never replaces the configuration it reports, also when named through a link.
TEST_F(PrintCommand, ThePdfNeverReplacesTheFilePrinted) {
    SaveConfiguration(test::FullReportImage(), "site.wex");
    QFile saved(File("site.wex"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    ASSERT_TRUE(QFile::link(File("site.wex"), File("link.wex")));
    for (const QString& pdf : {File("site.wex"), File("link.wex"), File("./site.wex")}) {
        const CliResult result = RunWexcli({"print", File("site.wex"), "--pdf", pdf});
        EXPECT_EQ(result.code, 2) << pdf.toStdString();
        EXPECT_TRUE(result.errors.contains("is the file to be printed")) << result.errors.toStdString();
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), before);
        saved.close();
    }
}

}  // namespace
}  // namespace wex::report
