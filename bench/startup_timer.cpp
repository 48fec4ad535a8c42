// Start-up timer: from process start to the main window mapped on the X display, for the program,
// for a Qt main window with the same widgets (startup_baseline CENSUS) and for a bare Qt main
// window (startup_baseline --bare: menu bar, seven empty pages, status bar), in turn, in one run.
// Needs an X display (xvfb-run). Prints the median of each and the program's ratio to both;
// target: at most 1.3 against the bare window. The census is of the window as it starts: the
// pages not built until shown are not in it. Another build of the program (an earlier version,
// say) can be timed in the same runs, beside this one.
//
//   startup_timer [RUNS [OTHER_WEX]]     (default 15 runs of each)
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "bench/MapWatch.h"
#include "link/qt/WexTrace.h"
#include "ui/window/QtPrompter.h"
#include "ui/window/Wexmain.h"

namespace {

using Clock = std::chrono::steady_clock;

// Qt's compound widgets build their own parts (a spin box's line edit, a combo box's list, scroll
// bars, the tab bar's arrows), and so do the baseline's: only the controls the window creates
// itself are counted, which it names, each as the Qt class it is built from. A grid is listed
// with its rows and columns.
bool Counted(const QWidget& widget) {
    const QString name = widget.objectName();
    return !name.isEmpty() && !name.startsWith("qt_") && !qobject_cast<const QTabBar*>(widget.parentWidget());
}

QString QtClass(const QWidget& widget) {
    const QMetaObject* meta = widget.metaObject();
    while (meta && !QString(meta->className()).startsWith('Q')) meta = meta->superClass();
    return meta ? meta->className() : QString();
}

bool WriteCensus(const QString& path) {
    wex::QtPrompter prompter;
    wex::TTrace trace;
    const wex::TMainForm form(wex::LoadSettings(wex::SettingsPath()), prompter, trace);
    std::map<QString, int> counts;
    QStringList grids;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (!Counted(*widget)) continue;
        if (const auto* grid = qobject_cast<const QTableView*>(widget))
            grids << QString("QTableView 1 %1 %2").arg(grid->model()->rowCount()).arg(grid->model()->columnCount());
        else
            ++counts[QtClass(*widget)];
    }
    counts["QAction"] = static_cast<int>(form.findChildren<QAction*>().size());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&file);
    for (const auto& [cls, count] : counts) out << cls << ' ' << count << '\n';
    for (const QString& grid : grids) out << grid << '\n';
    return true;
}

double TimeOne(bench::MapWatch& watch, const QString& program, const QStringList& args, const QString& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("APPDATA", home);
    env.insert("XDG_RUNTIME_DIR", home);
    process.setProcessEnvironment(env);
    watch.Drain();  // what earlier runs left
    const Clock::time_point start = Clock::now();
    process.start(program, args);
    const double seconds = watch.WaitForMap(start, std::chrono::seconds(20));
    process.kill();
    process.waitForFinished();
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir home;
    QDir().mkpath(home.filePath("Wex"));
    // The census window reads its settings there too.
    qputenv("APPDATA", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    const QString census = home.filePath("census.txt");
    bench::MapWatch watch;
    if (!watch.Open() || !WriteCensus(census)) {
        std::fprintf(stderr, "startup_timer: needs an X display\n");
        return 1;
    }

    const QString other = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    std::vector<double> program, baseline, bare, others;
    for (int i = 0; i < runs; ++i) {
        program.push_back(TimeOne(watch, WEX_PATH, {}, home.path()));
        baseline.push_back(TimeOne(watch, BASELINE_PATH, {census}, home.path()));
        bare.push_back(TimeOne(watch, BASELINE_PATH, {"--bare"}, home.path()));
        if (!other.isEmpty()) others.push_back(TimeOne(watch, other, {}, home.path()));
    }
    for (const std::vector<double>* times : {&program, &baseline, &bare, &others}) {
        if (!times->empty() && *std::min_element(times->begin(), times->end()) < 0) {
            std::fprintf(stderr, "startup_timer: a window never showed\n");
            return 1;
        }
    }
    const double p = Median(program), b = Median(baseline), e = Median(bare);
    std::printf("start-up to the main window mapped, median of %d runs each:\n", runs);
    std::printf("  wex %.1f ms, Qt window with the same widgets %.1f ms, ratio %.2f\n", p * 1e3, b * 1e3, p / b);
    std::printf("  bare Qt window (menu bar, seven empty pages, status bar) %.1f ms, ratio %.2f (target <= 1.3)\n",
                e * 1e3, p / e);
    if (!others.empty())
        std::printf("  %s %.1f ms, ratio %.2f to the bare window\n", qPrintable(other), Median(others) * 1e3,
                    Median(others) / e);
    return 0;
}
