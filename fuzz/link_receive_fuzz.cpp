// Arbitrary controller input for the receive assembly, the item parser and the link engine.
//
// Byte 0 sets up the engine: bit 0 controller type 3 or 4, bit 1 300 or 500 transmitters, bit 2
// 16 or 32 slaves, bit 3 month-first dates, bit 4 the clock dialog open, bits 5..6 the operation the
// user started (idle, reading, programming, setting the clock). Then come chunks: a control byte c
// and a batch of ((c & 0x3F) + 1) bytes, four times as many when c has bit 6. With bit 6 the batch
// is sealed into a valid frame (first byte picks the type, the rest is the payload), so the parser
// and the dispatcher are reached; otherwise it arrives as it is. Bit 7 lets the timer expire after it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "link/FrameAssembler.h"
#include "link/LinkEngine.h"
#include "tests/support/NullLinkView.h"

namespace {

using namespace wex;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// Everything the program writes must be one whole, checked frame.
struct CheckingPort : LinkPort {
    void Write(std::span<const std::uint8_t> bytes) override {
        Require(bytes.size() >= 10 && bytes[0] == kFrameStart && bytes[2] == kFrameMarker);
        Require(static_cast<std::size_t>(bytes[5] | bytes[6] << 8) + 3 == bytes.size());
        Require(ComputeCheck(bytes.data(), bytes.size()) == 0);
    }
    void DiscardInput() override {}
    void StartTimer(int ticks) override { Require(ticks == kTicksAfterOpen || ticks == kTicksIdle || ticks == kTicksTransfer); }
};

using NullView = wex::test::NullLinkView;

namespace dg = wex::datagram;
constexpr std::uint8_t kTypes[] = {dg::DataBlock1, dg::DataBlock2, dg::DataBlock3, dg::DataBlock4, dg::ReadEnd,
                                   dg::DataBlock5, dg::Ready,      dg::Status,     dg::TransmissionError};

// A valid frame around a payload taken verbatim, its items' length bytes included.
std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> batch) {
    std::vector<std::uint8_t> f = {kFrameStart, kModelLetter4, kFrameMarker, batch[0], batch.back(), 0, 0,
                                   kTypes[batch[0] % std::size(kTypes)]};
    f.insert(f.end(), batch.begin() + 1, batch.end());
    const std::size_t length = f.size() - 1;
    f[5] = static_cast<std::uint8_t>(length & 0xFF);
    f[6] = static_cast<std::uint8_t>(length >> 8);
    const std::uint16_t check = ComputeCheck(f.data(), f.size());
    f.push_back(static_cast<std::uint8_t>(check & 0xFF));
    f.push_back(static_cast<std::uint8_t>(check >> 8));
    return f;
}

void CheckAssembled(FrameAssembler& assembler, std::span<const std::uint8_t> batch, TIOBuffer& image) {
    if (assembler.Receive(batch) != FrameAssembler::Result::Frame) {
        Require(assembler.Frame().empty());
        return;
    }
    const auto frame = assembler.Frame();
    Require(frame.size() >= 10 && frame.size() <= kFrameBufferSize);
    Require(ComputeCheck(frame.data(), frame.size()) == 0);
    TDataGram d;
    d.Load(frame.first(frame.size() - 2));
    ParseDatagram(d, image);
}

void StartOperation(LinkEngine& engine, int which) {
    switch (which) {
    case 1: engine.StartReading(); break;
    case 2: engine.StartProgramming(3); break;
    case 3: engine.StartSettingClock(); break;
    default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> input(data, size);
    const std::uint8_t setup = input[0];
    ProgramSettings settings;
    settings.TypeZL = setup & 1 ? 4 : 3;
    settings.TXs = setup & 2 ? 500 : 300;
    settings.Slaves = setup & 4 ? 32 : 16;
    settings.DatUS = setup & 8;
    settings.CablePort = 1;
    Configuration config;
    config.Renew(3);
    CheckingPort port;
    NullView view;
    LinkEngine engine(config, settings, port, view, [] { return CivilDateTime{2026, 3, 7, 14, 5, 9}; });
    engine.PortOpened();
    engine.SetClockDialogOpen(setup & 16);
    StartOperation(engine, setup >> 5 & 3);

    FrameAssembler assembler;
    TIOBuffer parsed;
    parsed.ResetImage(3);
    for (std::size_t at = 1; at < size;) {
        const std::uint8_t control = input[at++];
        const bool sealed = control & 0x40;
        const std::size_t want = ((control & 0x3Fu) + 1) * (sealed ? 4 : 1);
        const auto batch = input.subspan(at, std::min(want, size - at));
        at += batch.size();
        if (batch.empty()) break;
        const std::vector<std::uint8_t> bytes = sealed ? Seal(batch) : std::vector<std::uint8_t>(batch.begin(), batch.end());
        CheckAssembled(assembler, bytes, parsed);
        engine.BytesArrived(bytes);
        if (control & 0x80) engine.TimerExpired();
        const int step = engine.ProgrammingStep();
        Require((step >= 0 && step <= 5) || step == 255);
    }
    return 0;
}
