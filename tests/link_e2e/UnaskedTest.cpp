// The controller's datagrams count only when an exchange of the program waits for them: stray
// data blocks, a stray end of read and stray ready answers are left alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace wex::e2e {
namespace {

TEST(Unasked, StrayDatagramsLeaveTheImageAndTheControllerAlone) {
    ZlsimProcess zlsim({"--interval", "50", "--fill", "500"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    ASSERT_TRUE(rig.WaitForStatus(1));
    const ImageBytes before = EncodeImage(rig.config.image);

    for (const char* type : {"111", "112", "116", "115", "120"}) {
        zlsim.Command(QString("send ") + type);
        ASSERT_TRUE(zlsim.WaitForLine(QString("sent ") + type));
        ASSERT_TRUE(rig.WaitForStatus(2));
    }

    EXPECT_TRUE(EncodeImage(rig.config.image) == before);
    EXPECT_EQ(rig.view.trace,
              (std::vector<std::string>{"Ignoré 111", "Ignoré 112", "Ignoré 116", "Ignoré 115", "Ignoré 120"}));
    EXPECT_EQ(rig.view.mess, "");
    EXPECT_EQ(rig.view.finished, 0);
    EXPECT_TRUE(rig.view.errors.empty());
    EXPECT_FALSE(zlsim.WaitForLine("read", 200)) << "no read was started by an acknowledgement";
}

// A controller that answers the end datagram like any other gets nothing more: the programming
// ran once and is over.
TEST(Unasked, ReadyAfterTheEndDatagramStartsNoSecondProgramming) {
    ZlsimProcess zlsim({"--interval", "50", "--ready-after-end"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    rig.config.image = VariedImage(Numbering::FloorRoom);

    ASSERT_EQ(rig.Program(), "");
    ASSERT_TRUE(zlsim.WaitForLine("programmed"));
    ASSERT_TRUE(rig.WaitForStatus(3));

    const auto& trace = rig.view.trace;
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Envoi 21"), 1);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2], "Envoi 25");
    EXPECT_EQ(trace.back(), "Ignoré 120");
    EXPECT_EQ(rig.view.finished, 1);
    EXPECT_EQ(rig.Engine().operation(), Operation::Idle);
    EXPECT_EQ(rig.Engine().ProgrammingStep(), 0);
}

}  // namespace
}  // namespace wex::e2e
