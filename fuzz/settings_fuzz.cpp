// Any bytes as a settings file: loading and saving must not fail, and what was saved must read
// back as what was loaded.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/Settings.h"

namespace {

// Named after the process, so parallel fuzzing jobs do not share files.
std::string TempFile(const char* name) {
    const std::string file = "wex-settings-fuzz-" + std::to_string(::getpid()) + "-" + name;
    return (std::filesystem::temp_directory_path() / file).string();
}

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = TempFile("input.ini");
    static const std::string output = TempFile("output.ini");
    WriteBytes(input, data, size);
    WriteBytes(output, data, size);  // the save then has the same foreign keys to keep
    const wex::ProgramSettings loaded = wex::LoadSettings(input);
    if (!wex::SaveSettings(output, loaded).empty()) std::abort();
    if (!(wex::LoadSettings(output) == loaded)) std::abort();
    std::filesystem::remove(input);  // libFuzzer ends without running destructors
    std::filesystem::remove(output);
    return 0;
}
