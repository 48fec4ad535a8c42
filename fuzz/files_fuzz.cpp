// Fuzzes LoadConfigFile with arbitrary file contents. A failed load must leave everything as it was;
// a successful one must save, and the saved file must load back as the very same image.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/Wexfile.h"

namespace {

using namespace wex;

// Image and snapshot differ and every recent file is set, so any stray change shows.
struct StartState {
    ProgramSettings settings;
    Configuration config;
    ImageBytes image{}, snapshot{};

    StartState() {
        settings.Last1 = "a.wex";
        settings.Last2 = "b.wex";
        config.Renew(settings.Lang);
        config.image.FileVersion.Assign("OLD");
        config.image.Reserved.fill(0x5A);
        config.image.IdPS = 9;
        image = EncodeImage(config.image);
        snapshot = EncodeImage(config.snapshot);
    }
};

std::string TempPath(const char* suffix) {
    return (std::filesystem::temp_directory_path() / ("wex-fuzz-" + std::to_string(::getpid()) + suffix)).string();
}

// Removed at the end of each run: libFuzzer ends the process without running static destructors.
struct RemovedAfterRun {
    ~RemovedAfterRun() { std::remove(path.c_str()); }
    const std::string& path;
};

bool WriteAll(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StartState start;
    static const std::string input = TempPath(".in"), output = TempPath(".out.wex");
    const RemovedAfterRun removeInput{input}, removeOutput{output};
    if (!WriteAll(input, data, size)) return 0;

    ProgramSettings settings = start.settings;
    Configuration config = start.config;
    ConfigFiles files(config, settings, [] { return DayStamp{45000, 0.5}; });

    if (!files.LoadConfigFile(input).Ok()) {
        Check(EncodeImage(config.image) == start.image && EncodeImage(config.snapshot) == start.snapshot);
        Check(files.CurrentFileName().empty() && settings.Last1 == "a.wex" && settings.Last2 == "b.wex");
        return 0;
    }
    const ImageBytes loaded = EncodeImage(config.image);
    Check(files.CurrentFileName() == input && EncodeImage(config.snapshot) == loaded);
    Check(files.SaveConfigFileAs(output).Ok());
    const ImageBytes saved = EncodeImage(config.image);
    Check(files.LoadConfigFile(output).Ok() && EncodeImage(config.image) == saved);
    return 0;
}
