#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "files/Wexfile.h"
#include "model/DayTime.h"

namespace wex {
namespace {

TEST(Dump, EveryFieldOnItsOwnLine) {
    TIOBuffer image;
    image.ResetImage(3);
    image.FileVersion.Assign("V5.1");
    image.ModificationTime = 1.0 / 3;
    image.Transmitter(500).IDCode = 17217;
    image.UserField1.Assign("M\xFCller \\x\n");  // Windows-1252
    image.UserField2.length = 200;                // over-long: its first 40 characters
    image.UserField2.chars.fill('z');
    image.Reserved[0] = 0xAB;
    image.Reserved[65] = 0x01;

    std::ostringstream out;
    DumpImage(image, out);
    std::istringstream lines(out.str());
    std::map<std::string, std::string> fields;
    std::string line, last;
    int count = 0;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        fields[line.substr(0, eq)] = line.substr(eq + 1);
        last = line;
        ++count;
    }
    EXPECT_EQ(count, 5 + 9 + 500 * 5 + 32 + 32 + 3 + 3 + 1 + 1 + 38);
    EXPECT_EQ(out.str().substr(0, 17), "FileVersion=V5.1\n");
    EXPECT_EQ(last, "AcknowledgeFLRO=0");
    EXPECT_EQ(fields["Language"], "3");
    EXPECT_EQ(fields["AccLowLimit"], "231");
    EXPECT_EQ(fields["Transmitters[500].IDCode"], "17217");
    EXPECT_EQ(fields["Transmitters[1].PagerBed"], "255");
    EXPECT_EQ(fields["Transmitters[1].ExtNumber"], "    ");
    EXPECT_EQ(fields["Slaves[32]"], "255");
    EXPECT_EQ(fields["QuitTransmitters[32]"], "-1");
    EXPECT_EQ(std::strtod(fields["ModificationTime"].c_str(), nullptr), 1.0 / 3);
    EXPECT_EQ(std::strtod(fields["NightStart"].c_str(), nullptr), EncodeTime(18, 0, 0));
    EXPECT_EQ(fields["UserField1"], "M\u00FCller \\\\x\\x0a");
    EXPECT_EQ(fields["UserField2"], std::string(40, 'z'));
    EXPECT_EQ(fields["Reserved"], "ab" + std::string(128, '0') + "01");
}

}  // namespace
}  // namespace wex
