// Soak of the controller link: cycles of programming an image into zlsim and reading it back,
// each cycle with other values, every field the link carries checked, and the resident memory
// followed. Each cycle makes the steps the window's undo history makes of a working day: the
// user's edit, the compaction before programming and the read.
//
//   link_soak [CYCLES]     (default 300)
//
// Exits 1 on the first link error or on any field that came back other than it was sent; prints
// the resident set size and what the history keeps at cycle 0, half-way and at the end.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "model/TableOps.h"
#include "session/UndoHistory.h"
#include "tests/link_e2e/harness/CarriedImage.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace {

using namespace wex;
using namespace wex::e2e;

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Each cycle sends other values: one transmitter's place, the pager and bed of another, a parameter.
void Vary(TIOBuffer& image, int cycle) {
    TransmitterRecord& placed = image.Transmitter(cycle % kTransmitterCount + 1);
    placed.Floor = cycle % 41;
    placed.Room = cycle % 253;
    image.Transmitter((cycle * 7) % kTransmitterCount + 1).PagerBed = cycle % 26 * 10;
    image.NumberofEventBuffer = static_cast<std::uint8_t>(cycle % 200);
}

// zlsim's own line for the end of each exchange; waiting for it also drops the lines before it, which
// the harness would otherwise keep and count as the program's memory.
bool SimulatorSaw(ZlsimProcess& zlsim, const char* line, int cycle) {
    if (zlsim.WaitForLine(line)) return true;
    std::printf("cycle %d: zlsim did not report \"%s\"\n", cycle, line);
    return false;
}

bool Cycle(LinkRig& rig, ZlsimProcess& zlsim, int cycle) {
    // The view records every trace line and message; the program's own window keeps none.
    rig.view = RecordingView{};
    rig.config.Change("Edit", [cycle](TIOBuffer& image) { Vary(image, cycle); });
    rig.config.Change("Compact list", [](TIOBuffer& image) { CompactTransmitters(image); });
    const TIOBuffer sent = Carried(rig.config.image, true);
    if (const std::string error = rig.Program(); !error.empty()) {
        std::printf("cycle %d: programming failed: %s\n", cycle, error.c_str());
        return false;
    }
    if (!SimulatorSaw(zlsim, "programmed", cycle)) return false;
    const TIOBuffer before = rig.config.image;
    if (const std::string error = rig.Read(); !error.empty()) {
        std::printf("cycle %d: read failed: %s\n", cycle, error.c_str());
        return false;
    }
    const TIOBuffer read = std::exchange(rig.config.image, before);
    rig.config.Change("Read Zorvalink", [&read](TIOBuffer& image) { image = read; });
    if (!SimulatorSaw(zlsim, "read done", cycle)) return false;
    const TIOBuffer back = Carried(read, true);
    if (EncodeImage(back) != EncodeImage(sent)) {
        std::printf("cycle %d: the controller gave back other values:\n%s", cycle,
                    DumpDifferences(sent, back).c_str());
        return false;
    }
    return true;
}

void Report(int cycle, const UndoHistory& history) {
    std::printf("cycle %3d: resident memory %ld KiB, the undo history keeps %zu bytes\n", cycle, ResidentKiB(),
                history.Bytes());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // the history's undo and redo actions
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 300;
    if (cycles < 1) {
        std::fprintf(stderr, "usage: link_soak [CYCLES]\n");
        return 2;
    }
    ZlsimProcess zlsim({"--fill", "500", "--interval", "5"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    rig.config.image = VariedImage(Numbering::FloorRoom);
    UndoHistory history(rig.config, rig.settings, [] {}, nullptr);
    Report(0, history);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (!Cycle(rig, zlsim, cycle)) return 1;
        if (cycle == cycles / 2 || cycle == cycles) Report(cycle, history);
    }
    std::printf("%d programming and read cycles, every carried field checked: no error\n", cycles);
    return 0;
}
