// What a load reads: regular files only, and never a wait on something that is not one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "model/SafeRead.h"

namespace wex {
namespace {

namespace fs = std::filesystem;

TEST(SafeRead, RegularFilesOnlyAndNoWaitOnAPipe) {
    const fs::path dir = fs::temp_directory_path() / ("wex-saferead-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::ofstream(dir / "site.wex", std::ios::binary) << "0123456789";
    ASSERT_EQ(::mkfifo((dir / "pipe.wex").c_str(), 0600), 0);  // a pipe nobody writes: opening it would wait
    struct Case {
        fs::path path;
        std::size_t maxBytes;
        std::string error;  // empty: read
        std::string read;
    };
    const Case cases[] = {
        {dir / "site.wex", 100, "", "0123456789"},
        {dir / "site.wex", 4, "", "0123"},
        {dir / "pipe.wex", 100, "Not a regular file", ""},
        {"/dev/null", 100, "Not a regular file", ""},
        {dir, 100, std::make_error_code(std::errc::is_a_directory).message(), ""},
        {dir / "missing.wex", 100, std::make_error_code(std::errc::no_such_file_or_directory).message(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string read;
        EXPECT_EQ(ReadWholeFile(c.path.string(), c.maxBytes, read).message(),
                  c.error.empty() ? std::error_code().message() : c.error);
        EXPECT_EQ(read, c.read);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wex
