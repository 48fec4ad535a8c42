// Soak of the controller link: cycles of programming an image into zlsim and reading it back,
// each cycle with other values, every field the link carries checked, and the resident memory
// followed from the warm-up cycle on.
//
//   link_soak [CYCLES]     (default 500)
//
// Exits 1 on the first link error or on any field that came back other than it was sent; prints
// the resident set size at the warm-up cycle and at the end.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/link_e2e/harness/CarriedImage.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace {

using namespace wex;
using namespace wex::e2e;

constexpr int kWarmUpCycles = 50;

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
    Vary(rig.config.image, cycle);
    const TIOBuffer sent = Carried(rig.config.image, true);
    if (const std::string error = rig.Program(); !error.empty()) {
        std::printf("cycle %d: programming failed: %s\n", cycle, error.c_str());
        return false;
    }
    if (!SimulatorSaw(zlsim, "programmed", cycle)) return false;
    if (const std::string error = rig.Read(); !error.empty()) {
        std::printf("cycle %d: read failed: %s\n", cycle, error.c_str());
        return false;
    }
    if (!SimulatorSaw(zlsim, "read done", cycle)) return false;
    const TIOBuffer back = Carried(rig.config.image, true);
    if (EncodeImage(back) != EncodeImage(sent)) {
        std::printf("cycle %d: the controller gave back other values:\n%s", cycle,
                    DumpDifferences(sent, back).c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 500;
    if (cycles < 1) {
        std::fprintf(stderr, "usage: link_soak [CYCLES]\n");
        return 2;
    }
    ZlsimProcess zlsim({"--fill", "500", "--interval", "5"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    rig.config.image = VariedImage(Numbering::FloorRoom);
    long warm = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (!Cycle(rig, zlsim, cycle)) return 1;
        if (cycle == std::min(kWarmUpCycles, cycles)) warm = ResidentKiB();
    }
    const long end = ResidentKiB();
    std::printf("%d programming and read cycles, every carried field checked: no error\n", cycles);
    std::printf("resident memory: %ld KiB at cycle %d, %ld KiB at cycle %d (%+ld KiB)\n", warm,
                std::min(kWarmUpCycles, cycles), end, cycles, end - warm);
    return 0;
}
