#include "tests/link_e2e/Images.h"

#include <gtest/gtest.h>

#include "files/Wexfile.h"

namespace wex::e2e {

void SaveImage(const TIOBuffer& image, const std::string& path) {
    ProgramSettings settings;
    Configuration config;
    config.image = image;
    ConfigFiles files(config, settings);
    const FileResult saved = files.SaveConfigFileAs(path);
    EXPECT_TRUE(saved.Ok()) << path << ": " << saved.message;
}

TIOBuffer LoadImage(const std::string& path) {
    ProgramSettings settings;
    Configuration config;
    ConfigFiles files(config, settings);
    const FileResult loaded = files.LoadConfigFile(path);
    EXPECT_TRUE(loaded.Ok()) << path << ": " << loaded.message;
    return config.image;
}

}  // namespace wex::e2e
