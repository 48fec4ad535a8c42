// A read that the controller gives up half-way has still replaced the configuration: it is one
// step, and undoing it gives the configuration back.
#include "tests/qt/MainFormZlsimFixture.h"

namespace wex::testing {
namespace {

TEST_F(MainFormZlsimTest, AReadGivenUpHalfWayIsOneStepToo) {
    StartOnSimulator({}, {"--fault", "nak250@read:2"});
    form->Model().Change("Note", [](TIOBuffer& image) { image.UserField1.Assign("before the read"); });
    const TIOBuffer before = Image();
    prompter.answers = {true, false};  // read: OK; save the note first: no

    form->ReadZL->trigger();
    ASSERT_TRUE(RunUntil([&] { return prompter.Kinds().contains("error"); }));

    EXPECT_NE(EncodeImage(Image()), EncodeImage(before));
    EXPECT_EQ(form->Undo->text(), "&Undo: Read Zorvalink");
    form->Undo->trigger();
    EXPECT_EQ(EncodeImage(Image()), EncodeImage(before));
}

}  // namespace
}  // namespace wex::testing
