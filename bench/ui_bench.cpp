// The main window's redraw with a full transmitter table, and opening a 500-transmitter file up to
// the window painted again. Runs on the offscreen platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QTemporaryDir>

#include "files/Wexfile.h"
#include "link/qt/WexTrace.h"
#include "model/TransmitterFind.h"
#include "ui/pages/FindBar.h"
#include "ui/pages/TransmittersPage.h"
#include "ui/window/Wexmain.h"

namespace {

using namespace wex;

// Answers every open dialog with one file and every question with no.
class FilePrompter : public Prompter {
public:
    QString file;
    bool Confirm(const QString&, const QString&, const QString&, bool, const QString&) override { return false; }
    bool ConfirmOkCancel(const QString&, const QString&) override { return false; }
    void Information(const QString&, const QString&) override {}
    void Error(const QString&, const QString&) override {}
    void Warning(const QString&, const QString&) override {}
    bool AccessCode(int, const QString&) override { return false; }
    std::optional<QString> OpenFileName(int, const QString&) override { return file; }
    std::optional<QString> SaveFileName(int, const QString&) override { return std::nullopt; }
    std::optional<QString> OtherFileName(OtherFile, int, const QString&) override { return std::nullopt; }
    std::optional<QString> ReportFileName(int, const QString&, const QString&) override { return std::nullopt; }
    bool Overwrite(int, const QString&) override { return false; }
    bool SetDateAndTime(int) override { return false; }
    void ShowClocks(const QString&, const QString&) override {}
    void ShowDifferences(int, const QString&, const QStringList&) override {}
    void Beep() override {}
};

// Every entry used, with a location, as a full site would be.
void FillTransmitters(TIOBuffer& image) {
    for (int k = 1; k <= kTransmitterCount; ++k) {
        TransmitterRecord& entry = image.Transmitter(k);
        entry.IDCode = static_cast<std::int16_t>(6561 + k);
        entry.Floor = k / 100;
        entry.Room = k % 100;
        entry.PagerBed = k % 250;
        entry.ExtNumber.Assign(std::to_string(1000 + k));
    }
}

// The main window on the transmitter page, shown, as the user sees it.
struct Window {
    FilePrompter prompter;
    TTrace trace;
    TMainForm form{ProgramSettings{}, prompter, trace};
    Window() {
        form.MainTabs->setCurrentIndex(3);
        form.show();
        QApplication::processEvents();
    }
};

void DisplayConfiguration(benchmark::State& state) {
    Window window;
    FillTransmitters(window.form.Model().image);
    for (auto _ : state) window.form.DisplayConfiguration();
}
BENCHMARK(DisplayConfiguration)->Unit(benchmark::kMicrosecond);

void DisplayConfigurationAndRepaint(benchmark::State& state) {
    Window window;
    FillTransmitters(window.form.Model().image);
    for (auto _ : state) {
        window.form.DisplayConfiguration();
        window.form.repaint();
    }
}
BENCHMARK(DisplayConfigurationAndRepaint)->Unit(benchmark::kMicrosecond);

// F3 on the transmitter page of a full table: the 500 entries looked through, the next of the 50
// matches selected and scrolled to, the window painted, as the user sees it.
void FindNextOver500Transmitters(benchmark::State& state) {
    Window window;
    FillTransmitters(window.form.Model().image);
    window.form.DisplayConfiguration();
    FindBar& find = *window.form.TransmittersSheet()->Find;
    find.FindEdit->setText("7");  // room 7, 17, ... and the group of bed 7: 50 entries
    for (auto _ : state) {
        find.FindNext();
        window.form.repaint();
    }
}
BENCHMARK(FindNextOver500Transmitters)->Unit(benchmark::kMicrosecond);

// The look-up alone, every column.
void FindTransmittersOf500(benchmark::State& state) {
    TIOBuffer image;
    image.ResetImage(3);
    FillTransmitters(image);
    for (auto _ : state) benchmark::DoNotOptimize(FindTransmitters(image, "7", FindColumn::Any, kTransmitterCount));
}
BENCHMARK(FindTransmittersOf500)->Unit(benchmark::kMicrosecond);

// File > Open of a file with 500 transmitters, up to the window painted with the new table.
void OpenFileOf500Transmitters(benchmark::State& state) {
    QTemporaryDir folder;
    Window window;
    window.prompter.file = folder.filePath("site500.wex");
    FillTransmitters(window.form.Model().image);
    window.form.Files().SaveConfigFileAs(window.prompter.file.toStdString());
    for (auto _ : state) {
        window.form.Session().Open();
        window.form.repaint();
    }
    if (window.form.FileValueLabel->text() != "site500.wex") state.SkipWithError("the file was not opened");
}
BENCHMARK(OpenFileOf500Transmitters)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;  // no settings file of the user's is read or written
    qputenv("APPDATA", settings.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
