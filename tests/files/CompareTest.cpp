#include <gtest/gtest.h>

#include <sstream>

#include "files/Compare.h"

namespace wex {
namespace {

TIOBuffer Defaults() {
    TIOBuffer image;
    image.ResetImage(3);
    return image;
}

std::string Printed(const TIOBuffer& a, const TIOBuffer& b) {
    std::ostringstream out;
    PrintDifferences(CompareImages(a, b), out);
    return out.str();
}

TEST(Compare, NamesEachDifferingFieldWithBothValues) {
    const TIOBuffer a = Defaults();
    TIOBuffer oneTransmitter = a, oneParameter = a, stampsOnly = a;
    oneTransmitter.Transmitter(12).IDCode = 5;
    oneTransmitter.Transmitter(12).Room = 4;
    oneParameter.ESPABeepCodeForHelp = 99;
    stampsOnly.FileVersion.Assign("V5.0");
    stampsOnly.ModificationDate = stampsOnly.ProgrammingDate = 46000;
    stampsOnly.ModificationTime = stampsOnly.ProgrammingTime = 0.5;

    EXPECT_EQ(Printed(a, oneTransmitter), "Transmitters[12].IDCode: -1 -> 5 (- -> K52/K54 5)\nTransmitters[12].Room: 255 -> 4 (- -> 4)\n");
    EXPECT_EQ(Printed(a, oneParameter), "ESPABeepCodeForHelp: 7 -> 99 (7 -> Disabled)\n");
    EXPECT_EQ(Printed(a, stampsOnly), "");
    EXPECT_EQ(Printed(a, a), "");
}

// Strings compare as they are shown: filler behind the length is no difference, a changed note is.
TEST(Compare, StringsByTheirShownText) {
    const TIOBuffer a = Defaults();
    TIOBuffer filler = a, note = a;
    filler.UserField1.chars[30] = 'x';
    note.UserField2.Assign("Wing \xC9");  // Windows-1252

    EXPECT_EQ(Printed(a, filler), "");
    EXPECT_EQ(Printed(a, note), "UserField2:  -> Wing \u00C9\n");
    const auto differences = CompareImages(a, note);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_STREQ(differences[0].name.field, "UserField2");
}

}  // namespace
}  // namespace wex
