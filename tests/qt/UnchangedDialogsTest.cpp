// Every dialog that writes the image, opened and confirmed without a change: the stored record stays
// byte for byte as it was and the history has no step, whatever odd values the file held.
#include <QAction>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "dialogs/Wexcfg.h"
#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "dialogs/Wexnight.h"
#include "dialogs/Wexuser.h"
#include "model/RadioCode.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/FilterPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

// Values a program of ours never stores, as other tools or older versions may leave them.
TIOBuffer OddImage() {
    TIOBuffer image;
    image.ResetImage(3);
    image.FileVersion.Assign("V5.1");
    image.RS232Function = 7;
    image.NightMode = 1;
    image.NightStart = 0.123456789;  // 02:57:46 and a fraction of a second
    image.NightEnd = 0.75000000001;
    image.UserField1.Assign("Ward");
    image.UserField1.length = 45;    // above its maximum: shown as its first 40 characters
    image.UserField2.Assign("Caf\xe9");
    image.UserField2.chars.back() = 'x';  // filler
    TransmitterRecord& entry = image.Transmitter(1);
    entry.IDCode = EncodeIDCode(kTypeK52, 17);
    entry.Floor = 254;
    entry.Room = 255;
    entry.PagerBed = 255;
    entry.ExtNumber.Assign("12\x7f");
    image.TeleQuitEnabled = 1;
    image.QuitTransmitters[0] = 123;
    return image;
}

class UnchangedDialogsTest : public MainFormTest {};

TEST_F(UnchangedDialogsTest, ConfirmedWithoutAChangeStoreNothing) {
    const struct {
        const char* name;
        std::function<void(TMainForm&)> open;
        std::function<void(QWidget&)> confirm;
    } cases[] = {
        {"night times",
         [](TMainForm& window) { window.FilterSheet()->NightTimePanelClick(); },
         [](QWidget& dialog) { static_cast<TNightForm&>(dialog).NightOK->click(); }},
        {"project notes",
         [](TMainForm& window) { window.StatisticsSheet()->NoteButton->click(); },
         [](QWidget& dialog) { static_cast<TUserForm&>(dialog).UserOK->click(); }},
        {"transmitter",
         [](TMainForm& window) {
             window.TransmittersSheet()->TXGrid->SelectRow(1);
             window.TransmittersSheet()->EditButton->click();
         },
         [](QWidget& dialog) { static_cast<TEditForm&>(dialog).EditOK->click(); }},
        {"acknowledgement transmitter",
         [](TMainForm& window) {
             window.AckSheet()->QuittanceGrid->SelectRow(1);
             window.AckSheet()->QuiEditButton->click();
         },
         [](QWidget& dialog) { static_cast<TQuitForm&>(dialog).QuitOK->click(); }},
        {"settings",
         [](TMainForm& window) { window.General->trigger(); },
         [](QWidget& dialog) { static_cast<TCfgForm&>(dialog).CfgOK->click(); }},
    };
    WriteSettings("[Config]\nLang=3\nTypeZL=4\nTXs=500\n");
    const QString path = FilePath("odd.wex");
    WriteFile(path, Record(OddImage()));
    for (const auto& c : cases) {
        form.reset();
        Start();
        prompter.fileNames = {path};
        form->OpenFile->trigger();
        const ImageBytes opened = EncodeImage(Image());
        ASSERT_EQ(Image().NightStart, 0.123456789);
        bool answered = false;
        qttest::WhenModal<QDialog>([&](QDialog& dialog) {
            answered = true;
            c.confirm(dialog);
        });
        c.open(*form);
        EXPECT_TRUE(answered) << c.name;
        const ImageBytes now = EncodeImage(Image());
        EXPECT_EQ(std::mismatch(now.begin(), now.end(), opened.begin()).first - now.begin(), now.size()) << c.name;
        EXPECT_FALSE(form->Undo->isEnabled()) << c.name;
        EXPECT_TRUE(prompter.Kinds().filter("information").isEmpty()) << c.name;
    }
}

}  // namespace
}  // namespace wex::testing
