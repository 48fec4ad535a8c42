// The cost of the configuration image's codec, of a load and a save through the file system, of the
// transmitter CSV export and import and of comparing two images.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/Compare.h"
#include "files/TransmitterCsv.h"
#include "files/Wexfile.h"
#include "model/TableOps.h"

namespace {

using namespace wex;

TIOBuffer FullImage() {
    TIOBuffer image;
    image.ResetImage(3);
    for (int k = 1; k <= kTransmitterCount; ++k) image.Transmitter(k).IDCode = static_cast<std::int16_t>(k);
    return image;
}

void Encode(benchmark::State& state) {
    const TIOBuffer image = FullImage();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeImage(image));
}
BENCHMARK(Encode);

void Decode(benchmark::State& state) {
    const ImageBytes bytes = EncodeImage(FullImage());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeImage(bytes));
}
BENCHMARK(Decode);

void SortByGroupOfAFullTable(benchmark::State& state) {
    const TIOBuffer image = FullImage();
    for (auto _ : state) {
        TIOBuffer copy = image;
        SortByGroup(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(SortByGroupOfAFullTable);

void CsvExportOfAFullTable(benchmark::State& state) {
    const TIOBuffer image = FullImage();
    for (auto _ : state) benchmark::DoNotOptimize(TransmittersToCsv(image));
}
BENCHMARK(CsvExportOfAFullTable);

void CsvImportOfAFullTable(benchmark::State& state) {
    const TIOBuffer image = FullImage();
    const std::string csv = TransmittersToCsv(image);
    for (auto _ : state) benchmark::DoNotOptimize(TransmittersFromCsv(csv, image, kTransmitterCount));
}
BENCHMARK(CsvImportOfAFullTable);

void CompareTwoImages(benchmark::State& state) {
    const TIOBuffer a = FullImage();
    TIOBuffer b = a;
    b.Transmitter(250).Room = 7;
    for (auto _ : state) benchmark::DoNotOptimize(CompareImages(a, b));
}
BENCHMARK(CompareTwoImages);

// Save (temporary file, flush to disk, rename) then load the same file.
void SaveAndLoad(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "wex-bench.wex").string();
    Configuration config;
    config.image = FullImage();
    ProgramSettings settings;
    ConfigFiles files(config, settings);
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.SaveConfigFileAs(path));
        benchmark::DoNotOptimize(files.LoadConfigFile(path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(SaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
