// The transmitter and acknowledgement transmitter dialogs on an image of their own.
#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "lang/Wexlang.h"
#include "model/RadioCode.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

using qttest::TypeText;

void Focus(QWidget* widget, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

// Types into a field as the user would, then leaves it.
void Enter(QLineEdit* field, const QString& text) {
    field->clear();
    TypeText(field, text);
    Focus(field, QEvent::FocusOut);
}

class EntryDialogTest : public qttest::DialogTest {
protected:
    EntryDialogTest() {
        config.Renew(lang::English);
        config.SetListener([this](const ConfigChange& change) { steps.push_back(QString::fromStdString(change.caption)); });
    }

    std::unique_ptr<TEditForm> Edit(int number, int lang = lang::English) {
        return std::make_unique<TEditForm>(nullptr, config, number, lang, prompter,
                                           [this](const QString& text) { hint = text; });
    }
    std::unique_ptr<TQuitForm> Quit(int number, int lang = lang::English) {
        return std::make_unique<TQuitForm>(nullptr, config, number, lang, prompter,
                                           [this](const QString& text) { hint = text; });
    }
    static void ChooseType(TEditForm& form, int type) {
        form.TypeTXCombo->setCurrentIndex(type);
        form.TypeTXComboChange(type);
    }
    TransmitterRecord& Entry(int k) { return config.image.Transmitter(k); }

    Configuration config;
    ScriptedPrompter prompter;
    std::vector<QString> steps;
    QString hint;
};

TEST_F(EntryDialogTest, EmptyEntryOpensWithoutTypeAndOkWithoutCodeClearsIt) {
    Entry(1).ExtNumber.Assign("0042");
    Entry(1).Floor = 7;
    auto form = Edit(1);
    EXPECT_EQ(form->windowTitle(), "Edit transmitter No  1");
    EXPECT_EQ(form->TypeTXCombo->currentIndex(), -1);
    EXPECT_EQ(form->TypeTXCombo->itemText(1), "Fire");
    EXPECT_EQ(form->CodeEdit->text(), "");
    EXPECT_EQ(form->NCodeEdit->text(), "");
    EXPECT_EQ(form->FloorEdit->value(), 7);
    EXPECT_EQ(form->RoomEdit->value(), 0);
    EXPECT_EQ(form->PagerEdit->value(), 0);
    EXPECT_FALSE(form->EditOK->isEnabled());
    EXPECT_FALSE(form->CodeEdit->isEnabled());
    EXPECT_FALSE(form->NCodeEdit->isEnabled());

    ChooseType(*form, kTypeK52);
    EXPECT_TRUE(form->EditOK->isEnabled());
    EXPECT_TRUE(form->CodeEdit->isEnabled());
    EXPECT_TRUE(form->NCodeEdit->isEnabled());
    form->EditOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    TransmitterRecord cleared;
    cleared.Clear();
    EXPECT_TRUE(Entry(1) == cleared) << "code " << Entry(1).IDCode << " ext " << Entry(1).ExtNumber.Bytes();
    EXPECT_EQ(steps, std::vector<QString>{"Edit transmitter No  1"});
}

TEST_F(EntryDialogTest, CodesAreClampedAndShownInBothNotations) {
    const struct {
        int type;
        bool decimal;  // typed into CodeEdit, else into NCodeEdit
        const char* typed;
        const char* code;
        const char* text;
    } cases[] = {
        {kTypeK52, true, "7000", "6560", "H12345678"},
        {kTypeFire, true, "0022", "22", "H3L12"},
        {kTypeR27, true, "5000", "4095", ""},
        {kTypeK52, false, "l21h3", "22", "H3L12"},
        {kTypeK52, false, "H1L1", "1", "L1"},
        {kTypeK52, false, "H9", "0", ""},
        {kTypeK52, false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto form = Edit(1);
        ChooseType(*form, c.type);
        Enter(c.decimal ? form->CodeEdit : form->NCodeEdit, c.typed);
        EXPECT_EQ(form->CodeEdit->text(), c.code);
        EXPECT_EQ(form->NCodeEdit->text(), c.text);
    }
    auto r27 = Edit(1);
    ChooseType(*r27, kTypeR27);
    EXPECT_FALSE(r27->NCodeEdit->isEnabled());
    EXPECT_EQ(r27->NCodeEdit->palette().color(QPalette::Base), QColor(192, 192, 192));
    ChooseType(*r27, kTypeK52);
    EXPECT_NE(r27->NCodeEdit->palette().color(QPalette::Base), QColor(192, 192, 192));
}

TEST_F(EntryDialogTest, ChangingTheTypeDiscardsTheCode) {
    Entry(4).IDCode = 6561 + 25;
    auto form = Edit(4);
    EXPECT_EQ(form->TypeTXCombo->currentIndex(), kTypeFire);
    EXPECT_EQ(form->CodeEdit->text(), "25");
    EXPECT_EQ(form->NCodeEdit->text(), "H23L1");
    ChooseType(*form, kTypeFire);  // the same type again
    EXPECT_EQ(form->CodeEdit->text(), "25");
    ChooseType(*form, kTypeR27);
    EXPECT_EQ(form->CodeEdit->text(), "");
    form->EditOK->click();  // without a code OK clears the entry
    EXPECT_FALSE(Entry(4).Used());
}

TEST_F(EntryDialogTest, DuplicateCodesAreRefusedNamingTheHighestConflict) {
    Entry(7).IDCode = 25;           // K52/K54 25
    Entry(9).IDCode = 6561 + 25;    // fire 25
    Entry(40).IDCode = 6561 + 25;   // fire 25 again
    Entry(12).IDCode = 13122 + 25;  // R27 25
    Entry(20).IDCode = 0;           // K52/K54 0
    config.image.QuitTransmitters[2] = 30;
    const struct {
        int type;
        const char* code;
        int teleQuit;
        const char* refusal;  // empty: stored
    } cases[] = {
        {kTypeFire, "25", 0, "Code existe déjà\rTransmetteur No 40"},
        {kTypeK52, "25", 0, "Code existe déjà\rTransmetteur No 7"},
        {kTypeR27, "25", 1, "Code existe déjà\rTransmetteur No 12"},
        {kTypeK52, "30", 1, "Code existe déjà\rTéléquittance No 3"},
        {kTypeK52, "30", 0, ""},
        {kTypeFire, "30", 1, ""},
        {kTypeK52, "0", 1, ""},  // code 0 is never a duplicate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " type " + std::to_string(c.type));
        config.image.TeleQuitEnabled = static_cast<std::uint8_t>(c.teleQuit);
        Entry(1).Clear();
        prompter.asked.clear();
        auto form = Edit(1, lang::French);
        ChooseType(*form, c.type);
        TypeText(form->CodeEdit, c.code);  // OK pressed with Enter: the field was never left
        form->EditOK->click();
        if (*c.refusal) {
            ASSERT_EQ(prompter.Kinds(), QStringList({"warning"}));
            EXPECT_EQ(prompter.asked[0].title, "Wex Zorvalink Programming Software");
            EXPECT_EQ(prompter.asked[0].message, QString::fromUtf8(c.refusal));
            EXPECT_NE(form->result(), QDialog::Accepted);
            EXPECT_FALSE(Entry(1).Used());
            EXPECT_EQ(form->CodeEdit->text(), c.code);  // shown again as the user left it
        } else {
            EXPECT_TRUE(prompter.asked.empty());
            EXPECT_EQ(form->result(), QDialog::Accepted);
            EXPECT_EQ(Entry(1).IDCode, EncodeIDCode(c.type, std::stoi(c.code)));
        }
    }
}

TEST_F(EntryDialogTest, RefusedPassChangesNothingAndEmptyCodeThenClears) {
    Entry(7).IDCode = 25;
    Entry(1).IDCode = 40;
    Entry(1).Floor = 3;
    const TransmitterRecord before = Entry(1);
    auto form = Edit(1);
    Enter(form->CodeEdit, "25");
    form->FloorEdit->setValue(9);
    form->EditOK->click();
    EXPECT_EQ(prompter.Kinds(), QStringList({"warning"}));
    EXPECT_TRUE(Entry(1) == before);  // the extended number included
    EXPECT_TRUE(steps.empty());

    Enter(form->CodeEdit, "");
    form->EditOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(Entry(1).Used());
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(EntryDialogTest, LocationAndPagingGroupAreStoredPacked) {
    Entry(3).IDCode = 5;
    Entry(3).PagerBed = 127;
    Entry(3).Floor = 2;
    Entry(3).Room = 14;
    config.image.NumberingMode = 1;
    auto form = Edit(3);
    EXPECT_EQ(form->BedEdit->value(), 7);
    EXPECT_EQ(form->PagerEdit->value(), 12);
    EXPECT_EQ(form->FloorLabel->text(), "&Floor:");
    EXPECT_TRUE(form->RoomEdit->isVisibleTo(form.get()));
    form->BedEdit->setValue(4);
    form->PagerEdit->setValue(24);
    form->RoomEdit->setValue(254);
    form->EditOK->click();
    EXPECT_EQ(Entry(3).PagerBed, 244);
    EXPECT_EQ(Entry(3).Room, 254);
    EXPECT_EQ(Entry(3).Floor, 2);
    EXPECT_EQ(Entry(3).ExtNumber.Bytes(), "0000");  // four spaces become "0000" on any OK with a code
}

TEST_F(EntryDialogTest, ExtendedNumberIsTypedUpperCaseAndStoredWithZeros) {
    config.image.NumberingMode = 0;
    config.image.ExtNumbering = 1;
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"a1", "00A1"}, {" 7 ", "0070"}, {"b-2c!", "0B2C"}, {"wxyz9", "WXYZ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Entry(1).Clear();
        auto form = Edit(1);
        EXPECT_TRUE(form->EditNumZ->isVisibleTo(form.get()));
        EXPECT_FALSE(form->FloorEdit->isVisibleTo(form.get()));
        EXPECT_FALSE(form->RoomEdit->isVisibleTo(form.get()));
        EXPECT_EQ(form->FloorLabel->text(), "&Number:");
        EXPECT_EQ(form->RoomLabel->text(), "");
        form->EditNumZ->selectAll();
        TypeText(form->EditNumZ, c.typed);
        ChooseType(*form, kTypeK52);
        Enter(form->CodeEdit, "12");
        form->EditOK->click();
        EXPECT_EQ(Entry(1).ExtNumber.Bytes(), c.stored);
        EXPECT_EQ(Entry(1).Room, 0);  // written though hidden
        EXPECT_EQ(Entry(1).PagerBed, 0);
    }
}

TEST_F(EntryDialogTest, FirstClickIntoTheExtendedNumberSelectsIt) {
    config.image.ExtNumbering = 1;
    Entry(1).ExtNumber.Assign("AB12");
    auto form = Edit(1);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(form->EditNumZ, &release);
    EXPECT_EQ(form->EditNumZ->selectedText(), "AB12");
    form->EditNumZ->deselect();
    QCoreApplication::sendEvent(form->EditNumZ, &release);
    EXPECT_EQ(form->EditNumZ->selectedText(), "");
    Focus(form->EditNumZ, QEvent::FocusOut);
    QCoreApplication::sendEvent(form->EditNumZ, &release);
    EXPECT_EQ(form->EditNumZ->selectedText(), "AB12");
}

TEST_F(EntryDialogTest, FieldsWriteTheirHints) {
    Entry(1).IDCode = 13122 + 9;
    auto form = Edit(1);
    Focus(form->CodeEdit, QEvent::FocusIn);
    EXPECT_EQ(hint, " ID Code must be set from 0 to 4095");
    Focus(form->NCodeEdit, QEvent::FocusIn);
    EXPECT_EQ(hint, " Enter a Hxx..Lxx.. ID Code");
    const struct {
        QWidget* box;
        const char* hint;
    } boxes[] = {{form->FloorEdit, " Enter a value between 0 and 254"},
                 {form->RoomEdit, " Enter a value between 0 and 254"},
                 {form->BedEdit, " Enter a value between 0 and 9"},
                 {form->PagerEdit, " Enter a value between 0 and 24"}};
    for (const auto& b : boxes) {
        Focus(b.box, QEvent::FocusIn);
        EXPECT_EQ(hint, b.hint);
    }
    Focus(form->TypeTXCombo, QEvent::FocusIn);
    EXPECT_EQ(hint, "");
    ChooseType(*form, kTypeK52);
    auto french = Edit(1, lang::French);
    ChooseType(*french, kTypeK52);
    Focus(french->CodeEdit, QEvent::FocusIn);
    EXPECT_EQ(hint, QString::fromUtf8(" Code doit être compris entre 0 et 6560"));
}

// The code text of code 0 is empty; passing through it must not drop the code.
TEST_F(EntryDialogTest, LeavingAnUneditedCodeTextKeepsCodeZero) {
    Entry(2).IDCode = 6561;
    auto form = Edit(2);
    EXPECT_EQ(form->NCodeEdit->text(), "");
    Focus(form->NCodeEdit, QEvent::FocusIn);
    Focus(form->NCodeEdit, QEvent::FocusOut);
    EXPECT_EQ(form->CodeEdit->text(), "0");
    form->EditOK->click();
    EXPECT_EQ(Entry(2).IDCode, 6561);
}

TEST_F(EntryDialogTest, AckTransmitterCodes) {
    Entry(12).IDCode = 77;        // K52/K54 77
    Entry(13).IDCode = 6561 + 88;  // fire 88
    config.image.QuitTransmitters[5] = 99;  // acknowledgement transmitter 6
    config.image.QuitTransmitters[3] = 55;  // 4
    const struct {
        int number;
        int teleQuit;
        const char* typed;
        const char* refusal;
        std::int16_t stored;
    } cases[] = {
        {1, 1, "77", "Code existe déjà\rTransmetteur No 12", -1},
        {1, 1, "88", "", 88},  // the fire transmitter does not clash
        {1, 0, "99", "", 99},
        {1, 1, "99", "Code existe déjà\rTéléquittance No 6", -1},
        {4, 1, "55", "", 55},  // its own code
        {1, 1, "9999", "", 6560},
        {4, 1, "", "", -1},  // cleared
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.number));
        config.image.TeleQuitEnabled = static_cast<std::uint8_t>(c.teleQuit);
        config.image.QuitTransmitters[0] = -1;
        prompter.asked.clear();
        auto form = Quit(c.number, lang::French);
        form->CodeEdit->clear();
        TypeText(form->CodeEdit, c.typed);
        form->QuitOK->click();
        if (*c.refusal) {
            ASSERT_EQ(prompter.Kinds(), QStringList({"warning"}));
            EXPECT_EQ(prompter.asked[0].message, QString::fromUtf8(c.refusal));
            EXPECT_NE(form->result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(prompter.asked.empty());
            EXPECT_EQ(form->result(), QDialog::Accepted);
        }
        EXPECT_EQ(config.image.QuitTransmitters[static_cast<std::size_t>(c.number - 1)], c.stored);
        config.image.QuitTransmitters[3] = 55;
    }
}

TEST_F(EntryDialogTest, AckDialogOpensWithItsCodeInBothNotations) {
    config.image.QuitTransmitters[2] = 22;
    auto filled = Quit(3, lang::German);
    EXPECT_EQ(filled->windowTitle(), "Quittiersender  3");
    EXPECT_EQ(filled->CodeEdit->text(), "22");
    EXPECT_EQ(filled->NCodeEdit->text(), "H3L12");
    EXPECT_EQ(filled->AbanButton->text(), "&Ende");
    Enter(filled->NCodeEdit, "l1");
    EXPECT_EQ(filled->CodeEdit->text(), "1");
    filled->AbanButton->click();
    EXPECT_EQ(config.image.QuitTransmitters[2], 22);

    auto empty = Quit(1);
    EXPECT_EQ(empty->CodeEdit->text(), "");
    EXPECT_EQ(empty->NCodeEdit->text(), "");
    empty->QuitOK->click();
    EXPECT_EQ(config.image.QuitTransmitters[0], -1);
    EXPECT_TRUE(steps.empty());  // nothing changed, so no step
}

}  // namespace
}  // namespace wex::testing
