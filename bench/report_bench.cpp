// The cost of the report of a full configuration: building its pages, and building and writing
// them as a PDF file, through Qt (the work of one Print without a printer) and through the
// program's own writer in the standard fonts (that of wexcli print).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "model/DayTime.h"
#include "model/SafeWrite.h"
#include "report/Wexprint.h"
#include "report/pdf/ReportPdf.h"
#include "report/qt/ReportPainter.h"
#include "tests/support/FullReportImage.h"

namespace {

using namespace wex;

ProgramSettings HeaderLineSettings() {
    ProgramSettings settings;
    settings.Str = {"Résidence Les Tilleuls", "Aile B", "Service de soins"};
    return settings;
}

report::ReportContext Context(const report::TextMetrics& metrics = report::PaintedMetrics()) {
    report::ReportContext context;
    context.fileName = "site.wex";
    context.now = Now();
    context.metrics = &metrics;
    return context;
}

void BuildFullReport(benchmark::State& state) {
    const TIOBuffer image = test::FullReportImage();
    const ProgramSettings settings = HeaderLineSettings();
    const report::ReportContext context = Context();
    for (auto _ : state) benchmark::DoNotOptimize(report::BuildReport(image, settings, context));
}
BENCHMARK(BuildFullReport)->Unit(benchmark::kMicrosecond);

void BuildAndWriteFullReportPdf(benchmark::State& state) {
    const TIOBuffer image = test::FullReportImage();
    const ProgramSettings settings = HeaderLineSettings();
    const QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("report.pdf").toStdString();
    const report::ReportContext context = Context();
    for (auto _ : state) {
        if (!report::WriteReportPdf(path, report::BuildReport(image, settings, context)).empty())
            state.SkipWithError("the PDF could not be written");
    }
}
BENCHMARK(BuildAndWriteFullReportPdf)->Unit(benchmark::kMillisecond);

void BuildAndWriteFullReportStandardPdf(benchmark::State& state) {
    const TIOBuffer image = test::FullReportImage();
    const ProgramSettings settings = HeaderLineSettings();
    const QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("report.pdf").toStdString();
    const report::ReportContext context = Context(report::StandardMetrics());
    for (auto _ : state) {
        if (!WriteFileReplacing(path, report::pdf::ReportPdf(report::BuildReport(image, settings, context))).empty())
            state.SkipWithError("the PDF could not be written");
    }
}
BENCHMARK(BuildAndWriteFullReportStandardPdf)->Unit(benchmark::kMillisecond);

}  // namespace

// Fonts need a GUI application; no screen is needed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
