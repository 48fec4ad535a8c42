// A full read of a 500-transmitter Zorvalink 4 brings over its image field for field.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "lang/Wexlang.h"

namespace wex::e2e {
namespace {

class FullRead : public testing::TestWithParam<Numbering> {};

TEST_P(FullRead, GivesTheControllerImage) {
    QTemporaryDir dir;
    const TIOBuffer held = VariedImage(GetParam());
    const std::string file = dir.filePath("held.wex").toStdString();
    SaveImage(held, file);
    ZlsimProcess zlsim({"--type", "4", "--interval", "50", "--load", QString::fromStdString(file)});
    LinkRig rig(zlsim.Path().toStdString(), 4);

    ASSERT_EQ(rig.Read(), "");

    EXPECT_EQ(rig.view.mess, lang::Serial(3).ReadingDone);
    const TIOBuffer expected = Carried(held), actual = Carried(rig.config.image);
    EXPECT_TRUE(EncodeImage(expected) == EncodeImage(actual)) << DumpDifferences(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Forms, FullRead, testing::Values(Numbering::FloorRoom, Numbering::ExtNumber),
                         [](const auto& test) { return std::string(Name(test.param)); });

}  // namespace
}  // namespace wex::e2e
