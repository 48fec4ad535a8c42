// Cost of the link engine per datagram: a status round, a block of transmitter items, a programming
// step, and the check over a largest frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "link/ItemTags.h"
#include "link/LinkEngine.h"
#include "tests/support/NullLinkView.h"

namespace {

using namespace wex;
using Bytes = std::vector<std::uint8_t>;

struct NullPort : LinkPort {
    void Write(std::span<const std::uint8_t> bytes) override { benchmark::DoNotOptimize(bytes.data()); }
    void DiscardInput() override {}
    void StartTimer(int) override {}
};

using NullView = wex::test::NullLinkView;

struct Bench {
    Configuration config;
    ProgramSettings settings;
    NullPort port;
    NullView view;
    LinkEngine engine{config, settings, port, view, [] { return CivilDateTime{2026, 3, 7, 14, 5, 9}; }};
    Bench() {
        config.Renew(3);
        settings.CablePort = 1;
        engine.PortOpened();
    }
};

template <class Add>
Bytes Frame(std::uint8_t type, Add add) {
    TDataGram d;
    d.Begin(type, kModelLetter4, 240, 'B');
    add(d);
    const auto f = d.Finish();
    return {f.begin(), f.end()};
}

const Bytes kStatus = Frame(datagram::Status, [](TDataGram& d) {
    const std::uint8_t clock[] = {26, 3, 7, 14, 5, 9};
    d.AddItem(tag::Clock, clock);
});
const Bytes kReady = Frame(datagram::Ready, [](TDataGram&) {});

void StatusRound(benchmark::State& state) {
    Bench b;
    for (auto _ : state) b.engine.BytesArrived(kStatus);
}
BENCHMARK(StatusRound);

// 200 nine-byte transmitter items: the largest block a read brings in.
void TransmitterBlockParse(benchmark::State& state) {
    TIOBuffer image;
    image.ResetImage(3);
    const Bytes frame = Frame(datagram::DataBlock2, [](TDataGram& d) {
        for (int k = 1; k <= 200; ++k) {
            const std::uint8_t value[] = {static_cast<std::uint8_t>(k), 0, 0x10, 0x02, '1', '0', '7', 'B', 40};
            d.AddItem(tag::Transmitter, value);
        }
    });
    TDataGram d;
    d.Load(std::span(frame).first(frame.size() - 2));
    for (auto _ : state) benchmark::DoNotOptimize(ParseDatagram(d, image));
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(TransmitterBlockParse);

// One "ready" answer while programming; mostly datagrams 22 of four records each.
void ProgramStep(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        if (b.engine.operation() != Operation::Programming) {
            b.engine.StartProgramming(500);
            b.engine.BytesArrived(kStatus);
        }
        b.engine.BytesArrived(kReady);
    }
}
BENCHMARK(ProgramStep);

void CheckOfALargestFrame(benchmark::State& state) {
    const Bytes bytes(3002, 0xA5);
    for (auto _ : state) benchmark::DoNotOptimize(ComputeCheck(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(CheckOfALargestFrame);

}  // namespace
