#pragma once
// Shared ground for the file tests: a temporary folder, raw file bytes, and one configuration
// with its settings and file operations on a fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "files/Wexfile.h"
#include "model/DayTime.h"
#include "model/Utf8Path.h"

namespace wex::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes RecordBytes(const TIOBuffer& image) {
    const ImageBytes b = EncodeImage(image);
    return Bytes(b.begin(), b.end());
}

// Every byte differs from its neighbours, so a byte taken from the wrong place shows.
inline Bytes Pattern(std::size_t size, unsigned seed = 3) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + seed + i / 251);
    return b;
}

// A short-string tag in its 11-byte field; the filler stays as `into` had it.
inline void PutTag(Bytes& into, const std::string& text, std::uint8_t length = 4) {
    into[0] = length;
    std::memcpy(&into[1], text.data(), text.size());
}

// A V5.1 body in which every field, string filler and Reserved byte is set, none to its default.
inline Bytes RichV51Body() {
    Bytes body = Pattern(kImageSize);
    PutTag(body, "V5.1");
    return body;
}

inline constexpr DayStamp kClockNow{45123.0, 0.625};

class FilesTest : public ::testing::Test {
protected:
    FilesTest() : dir_(MakeDir()) { config.Renew(settings.Lang); }
    ~FilesTest() override { std::filesystem::remove_all(dir_); }

    // UTF-8, as every path of the program.
    std::string Path(const std::string& name) const { return *Utf8OfPath(dir_) + kPathSeparator + name; }
    std::string Write(const std::string& name, const Bytes& bytes) const {
        WriteBytes(PathOf(Path(name)), bytes);
        return Path(name);
    }

    Configuration config;
    ProgramSettings settings;
    ConfigFiles files{config, settings, [] { return kClockNow; }};

private:
    static std::filesystem::path MakeDir() {
        // A parameterised test's name holds a '/', which must not make a folder of its own.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        auto dir = std::filesystem::temp_directory_path() / ("wexfiles-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::filesystem::path dir_;
};

}  // namespace wex::testing
