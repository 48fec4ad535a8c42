#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/Configuration.h"

namespace wex {
namespace {

class ConfigurationChange : public ::testing::Test {
protected:
    ConfigurationChange() {
        config.Renew(3);
        config.SetListener([this](const ConfigChange& step) { steps.push_back(step); });
    }

    Configuration config;
    std::vector<ConfigChange> steps;
};

TEST_F(ConfigurationChange, RecordsTheCaptionAndBothImages) {
    const TIOBuffer before = config.image;
    EXPECT_TRUE(config.Change("RS-232", [](TIOBuffer& image) { image.RS232Function = 2; }));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].caption, "RS-232");
    EXPECT_EQ(steps[0].before, before);
    EXPECT_EQ(steps[0].after, config.image);
    EXPECT_EQ(config.image.RS232Function, 2);
    EXPECT_TRUE(config.IsModified());
}

TEST_F(ConfigurationChange, AnEditThatChangesNothingIsNoStep) {
    const std::uint8_t function = config.image.RS232Function;
    EXPECT_FALSE(config.Change("RS-232", [function](TIOBuffer& image) { image.RS232Function = function; }));
    // A NaN night time compares unequal to itself, yet rewriting it changes no stored byte.
    config.image.NightStart = std::nan("");
    EXPECT_FALSE(config.Change("Night", [](TIOBuffer& image) { image.NightStart = std::nan(""); }));
    EXPECT_TRUE(steps.empty());
}

TEST_F(ConfigurationChange, TheRulesBelongToTheStepThatTriggeredThem) {
    config.SetRules([](TIOBuffer& image) {
        if (image.RS232Function == 0) image.ExtNumbering = 0;
    });
    config.image.ExtNumbering = 1;
    config.image.RS232Function = 1;
    ASSERT_TRUE(config.Change("RS-232", [](TIOBuffer& image) { image.RS232Function = 0; }));
    EXPECT_EQ(steps.at(0).before.ExtNumbering, 1);
    EXPECT_EQ(steps.at(0).after.ExtNumbering, 0);
    EXPECT_EQ(config.image.ExtNumbering, 0);
}

}  // namespace
}  // namespace wex
