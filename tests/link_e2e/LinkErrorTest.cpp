// Each link error, caused by the controller in the middle of a read or of a programming, ends the
// operation with its message, and the next read goes through. An unknown item matters only in a
// data block, so only a read can meet one.
#include <gtest/gtest.h>

#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "lang/Wexlang.h"

namespace wex::e2e {
namespace {

struct ErrorCase {
    const char* name;
    const char* fault;  // read:2 is the first transmitter block, prog:3 the answer to the first one
    bool programming;
    int code;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.fault; }

class LinkErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(LinkErrors, EndIdleWithTheirMessageThenTheNextReadSucceeds) {
    const ErrorCase& c = GetParam();
    // The silence outlasts the program's 3.3 s time-out by far, even on a loaded machine.
    ZlsimProcess zlsim({"--interval", "50", "--session-timeout", "300", "--silence", "8000", "--fill", "500",
                        "--fault", c.fault});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    if (c.programming) rig.config.image = VariedImage(Numbering::FloorRoom);

    EXPECT_EQ(c.programming ? rig.Program() : rig.Read(), lang::LinkErrorMessage(3, c.code));
    EXPECT_EQ(rig.Engine().operation(), Operation::Idle);

    ASSERT_EQ(rig.Read(), "");
    EXPECT_EQ(rig.view.mess, lang::Serial(3).ReadingDone);
    EXPECT_TRUE(rig.config.image.Transmitter(kTransmitterCount).Used());  // the whole table came
}

INSTANTIATE_TEST_SUITE_P(Faults, LinkErrors,
                         testing::Values(ErrorCase{"ReadCrc", "crc@read:2", false, 3},
                                         ErrorCase{"ReadBadLength", "bad-length@read:2", false, 4},
                                         ErrorCase{"ReadUnknownItem", "unknown-item@read:2", false, 248},
                                         ErrorCase{"ReadSilence", "silence@read:2", false, 249},
                                         ErrorCase{"ReadNak250", "nak250@read:2", false, 250},
                                         ErrorCase{"ProgramCrc", "crc@prog:3", true, 3},
                                         ErrorCase{"ProgramBadLength", "bad-length@prog:3", true, 4},
                                         ErrorCase{"ProgramSilence", "silence@prog:3", true, 249},
                                         ErrorCase{"ProgramNak250", "nak250@prog:3", true, 250}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::e2e
