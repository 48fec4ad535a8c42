#pragma once
// The words of a PDF with their places, as pdftotext (poppler-utils) finds them, and the wexcli
// the tests run.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace wex::test {

struct Word {
    QString text;
    double x = 0, y = 0;  // top-left corner in millimetres
    double right = 0;
};
using PdfPages = std::vector<std::vector<Word>>;

inline PdfPages PdfWords(const QString& pdf) {
    constexpr double kPointsPerMm = 72 / 25.4;
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is missing: run scripts/install-deps";
    QProcess process;
    process.start(pdftotext, {"-bbox", pdf, "-"});
    EXPECT_TRUE(process.waitForFinished(60'000));
    QXmlStreamReader xml(process.readAllStandardOutput());
    PdfPages pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") pages.emplace_back();
        if (xml.name() != u"word" || pages.empty()) continue;
        const auto mm = [&xml](const char* attribute) { return xml.attributes().value(attribute).toDouble() / kPointsPerMm; };
        const double x = mm("xMin"), y = mm("yMin"), right = mm("xMax");
        pages.back().push_back({xml.readElementText(), x, y, right});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return pages;
}

struct CliResult {
    int code = -1;
    QString errors;
};

// Runs the wexcli at `program` and waits for it, in `environment` when one is given.
inline CliResult RunProgram(const QString& program, const QStringList& args,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(program, args);
    if (!cli.waitForFinished(60'000)) return {};
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1, QString::fromUtf8(cli.readAllStandardError())};
}

}  // namespace wex::test
