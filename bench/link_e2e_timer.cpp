// End-to-end timer of the controller link: a full read and a full programming of 500 transmitters
// between the program's engine on SerialLink and zlsim on a pseudo-terminal, then a programming
// guarded by a backup before it and a check after it.
//
// Paced at 9600 baud (no controller delay), each exchange is set against its line time: the bytes
// of its datagrams in both directions, 10 bits each, from the program's first request to its last
// datagram (zlsim counts them). Target: at most 1.02. Unpaced, the read and the programming
// together should take under 100 ms. The guarded programming is three exchanges, each started by
// the controller's next status datagram: its whole time is set against the line time of the three,
// so the waits for those datagrams (up to one status interval each) show in its ratio.
//
// Last, wexcli's serial port and loop (PortLink, no Qt) against the window's (SerialLink on
// QSerialPort and Qt's event loop): the same unpaced read, alternately, median of each.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "files/Backups.h"
#include "link/port/PortLink.h"
#include "link/qt/SerialLink.h"
#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace {

using namespace wex::e2e;
using Seconds = std::chrono::duration<double>;

constexpr int kBaud = 9600;
constexpr double kBitsPerByte = 10;
constexpr int kEndLineMs = 30'000;

struct Exchange {
    bool ok = false;
    long bytes = 0;    // both directions, as zlsim counted them
    double seconds = 0;  // first request to the last datagram's arrival at zlsim
    SteadyClock::time_point ended{};
};

long BytesOf(const QString& line) {
    std::smatch m;
    const std::string text = line.toStdString();
    if (!std::regex_search(text, m, std::regex(R"(in=(\d+) out=(\d+))"))) return 0;
    return std::stol(m[1]) + std::stol(m[2]);
}

// `run` starts and finishes the operation; zlsim's line for its end closes the measurement.
template <class Run>
Exchange Measure(LinkRig& rig, ZlsimProcess& zlsim, Run run, const char* endLine) {
    rig.view.transferStarted.reset();
    const std::string error = run();
    const auto end = zlsim.WaitForLine(endLine, kEndLineMs);
    if (!error.empty() || !end || !rig.view.transferStarted) {
        std::printf("  failed: %s\n", error.empty() ? "no end" : error.c_str());
        return {};
    }
    return {true, BytesOf(end->text), Seconds(end->received - *rig.view.transferStarted).count()};
}

Exchange MeasureRead(LinkRig& rig, ZlsimProcess& zlsim) {
    return Measure(rig, zlsim, [&] { return rig.Read(); }, "read done");
}

// Programs back what the read brought.
Exchange MeasureProgramming(LinkRig& rig, ZlsimProcess& zlsim) {
    return Measure(rig, zlsim, [&] { return rig.Program(); }, "programmed");
}

void PrintPaced(const char* name, const Exchange& e) {
    if (!e.ok) return;
    const double lineTime = static_cast<double>(e.bytes) * kBitsPerByte / kBaud;
    std::printf("  %-12s %6ld bytes  line time %7.3f s  measured %7.3f s  ratio %.4f\n", name, e.bytes, lineTime,
                e.seconds, e.seconds / lineTime);
}

// The backup read, the programming and the check read, each as zlsim closed it, and the whole
// from the start of the first to the end of the last.
std::vector<Exchange> MeasureGuarded(LinkRig& rig, ZlsimProcess& zlsim) {
    rig.view.transfersStarted.clear();
    QTemporaryDir folder;
    wex::SessionOutcome outcome;
    const auto save = [&](const wex::TIOBuffer& copy) {
        return wex::SaveBackup(folder.path().toStdString(), copy, wex::LocalClock(), rig.Engine().ZLVersion()).error;
    };
    const std::string error = rig.ProgramGuarded({true, true}, save, outcome);
    std::vector<Exchange> exchanges;
    for (const char* endLine : {"read done", "programmed", "read done"}) {
        const auto end = zlsim.WaitForLine(endLine, kEndLineMs);
        const std::size_t i = exchanges.size();
        const bool checked = outcome.end == wex::SessionEnd::Checked;
        if (!error.empty() || !end || !checked || rig.view.transfersStarted.size() <= i) {
            std::printf("  failed: %s\n", error.empty() ? "no end" : error.c_str());
            return {};
        }
        const double seconds = Seconds(end->received - rig.view.transfersStarted[i]).count();
        exchanges.push_back({true, BytesOf(end->text), seconds, end->received});
    }
    return exchanges;
}

void PrintGuarded(const std::vector<Exchange>& exchanges, const LinkRig& rig) {
    if (exchanges.empty()) return;
    const char* names[] = {"backup", "programming", "check"};
    long bytes = 0;
    for (std::size_t i = 0; i < exchanges.size(); ++i) {
        PrintPaced(names[i], exchanges[i]);
        bytes += exchanges[i].bytes;
    }
    const Exchange whole{true, bytes, Seconds(exchanges.back().ended - rig.view.transfersStarted.front()).count()};
    PrintPaced("all three", whole);
}

void Paced() {
    std::printf("paced at %d baud, no controller delay (target ratio <= 1.02):\n", kBaud);
    ZlsimProcess zlsim({"--fill", "500", "--baud", QString::number(kBaud), "--interval", "500"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    PrintPaced("read", MeasureRead(rig, zlsim));
    PrintPaced("programming", MeasureProgramming(rig, zlsim));
    std::printf("programming with backup and check, status every 500 ms:\n");
    PrintGuarded(MeasureGuarded(rig, zlsim), rig);
}

void Unpaced() {
    std::printf("unpaced (target: read + programming < 100 ms):\n");
    ZlsimProcess zlsim({"--fill", "500", "--interval", "50"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    const Exchange read = MeasureRead(rig, zlsim);
    const Exchange programming = MeasureProgramming(rig, zlsim);
    if (!read.ok || !programming.ok) return;
    std::printf("  read %.1f ms, programming %.1f ms, together %.1f ms\n", read.seconds * 1e3,
                programming.seconds * 1e3, (read.seconds + programming.seconds) * 1e3);
}

// From the start of the transfer to the end of the read, on either link; 0 when it failed.
template <class RunUntil>
double TimedRead(wex::LinkEngine& engine, RecordingView& view, wex::Configuration& config, RunUntil runUntil) {
    if (!runUntil([&] { return engine.LinkUp(); })) return 0;
    config.Renew(3);
    view.transferStarted.reset();
    engine.StartReading();
    if (!runUntil([&] { return engine.operation() == wex::Operation::Idle; }) || !view.transferStarted) return 0;
    return Seconds(SteadyClock::now() - *view.transferStarted).count();
}

// The command line's link on a pseudo-terminal as COM1, as wexcli sets it up.
struct PortRig {
    explicit PortRig(const std::string& device) : settings(SettingsFor(device)) { config.Renew(settings.Lang); }
    static wex::ProgramSettings SettingsFor(const std::string& device) {
        wex::ProgramSettings settings;
        settings.Lang = 3;
        settings.TypeZL = 4;
        settings.CablePort = 1;
        settings.ComDevice[0] = device;
        return settings;
    }
    wex::ProgramSettings settings;
    wex::Configuration config;
    RecordingView view;
    wex::PortLink link{config, settings, view};
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void PortAgainstQt() {
    constexpr int kRuns = 21;
    std::printf("wexcli's port against the window's, unpaced read, median of %d:\n", kRuns);
    ZlsimProcess zlsim({"--fill", "500", "--interval", "20"});
    std::vector<double> port, qt;
    for (int i = 0; i < kRuns; ++i) {
        {
            LinkRig rig(zlsim.Path().toStdString(), 4);
            qt.push_back(TimedRead(rig.Engine(), rig.view, rig.config, [&](const std::function<bool()>& done) {
                return wex::RunLinkUntil(rig.Link(), done, 10'000);
            }));
        }
        PortRig rig(zlsim.Path().toStdString());
        port.push_back(TimedRead(rig.link.Engine(), rig.view, rig.config,
                                 [&](const std::function<bool()>& done) { return rig.link.RunUntil(done, 10'000); }));
        rig.link.ClosePort();
    }
    if (std::count(port.begin(), port.end(), 0.0) + std::count(qt.begin(), qt.end(), 0.0) > 0) {
        std::printf("  failed: a read did not end\n");
        return;
    }
    const double p = Median(port), q = Median(qt);
    std::printf("  PortLink %.1f ms, SerialLink %.1f ms, ratio %.3f\n", p * 1e3, q * 1e3, p / q);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Paced();
    Unpaced();
    PortAgainstQt();
    return 0;
}
