// Programming a 500-transmitter image leaves the controller holding it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "lang/Wexlang.h"

namespace wex::e2e {
namespace {

class Programming : public testing::TestWithParam<Numbering> {};

TEST_P(Programming, LeavesTheControllerHoldingTheImage) {
    QTemporaryDir dir;
    const QString held = dir.filePath("held.wex");
    ZlsimProcess zlsim({"--type", "4", "--interval", "50", "--save", held});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    rig.config.image = VariedImage(GetParam());

    ASSERT_EQ(rig.Program(), "");
    ASSERT_TRUE(zlsim.WaitForLine("programmed"));

    EXPECT_EQ(rig.view.mess, lang::Serial(3).ProgrammingDone);
    const TIOBuffer expected = Carried(rig.config.image, true), actual = Carried(LoadImage(held.toStdString()), true);
    EXPECT_TRUE(EncodeImage(expected) == EncodeImage(actual)) << DumpDifferences(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Forms, Programming, testing::Values(Numbering::FloorRoom, Numbering::ExtNumber),
                         [](const auto& test) { return std::string(Name(test.param)); });

}  // namespace
}  // namespace wex::e2e
