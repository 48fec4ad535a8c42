// The sample configuration examples/ward.wex, made by scripts/make-example: a file the program
// opens, whose transmitters are the list examples/ward.csv beside it, each with its place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "files/TransmitterCsv.h"
#include "files/Wexfile.h"
#include "lang/Wexlang.h"
#include "model/Configuration.h"
#include "model/RadioCode.h"
#include "model/Settings.h"

namespace wex {
namespace {

TEST(WardExample, OpensAndHoldsItsTransmitterListWithEveryPlace) {
    Configuration config;
    ProgramSettings settings;
    ConfigFiles files(config, settings);
    const FileResult loaded = files.LoadConfigFile("examples/ward.wex");
    ASSERT_TRUE(loaded.Ok()) << loaded.message;
    EXPECT_EQ(config.image.FileVersion.Bytes(), "V5.1");
    EXPECT_FALSE(config.IsModified());

    std::string csv;
    ASSERT_TRUE(ReadCsvFile("examples/ward.csv", lang::English, csv)) << csv;
    const CsvImport list = TransmittersFromCsv(csv, config.image, kTransmitterCount);
    ASSERT_TRUE(list.Ok()) << CsvProblemsText(list, lang::English);
    EXPECT_EQ(list.table, config.image.Transmitters) << "run scripts/make-example again";

    std::set<std::string> places;
    int used = 0;
    for (int k = 1; k <= kTransmitterCount; ++k) {
        const TransmitterRecord& t = config.image.Transmitter(k);
        if (!TransmitterType(t.IDCode)) continue;
        ++used;
        EXPECT_NE(t.Floor, kNotSet) << "transmitter " << k;
        EXPECT_NE(t.Room, kNotSet) << "transmitter " << k;
        EXPECT_TRUE(places.insert(t.ExtNumber.Bytes()).second) << "transmitter " << k << " shares its number";
    }
    EXPECT_GE(used, 24) << "a ward of a few dozen transmitters";
}

}  // namespace
}  // namespace wex
