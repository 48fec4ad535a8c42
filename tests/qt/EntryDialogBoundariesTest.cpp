// The transmitter and acknowledgement transmitter dialogs at the edges of what they hold: the first
// and last entries, every type's highest code and the one past it, the edges of each IDCode range
// as an entry opens, and the location and paging-group boxes at their limits.
#include <QComboBox>
#include <QFocusEvent>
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

void Enter(QLineEdit* field, const QString& text) {
    field->clear();
    TypeText(field, text);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &leave);
}

class EntryDialogBoundaries : public qttest::DialogTest {
protected:
    EntryDialogBoundaries() { config.Renew(lang::English); }

    std::unique_ptr<TEditForm> Edit(int number) {
        return std::make_unique<TEditForm>(nullptr, config, number, lang::English, prompter, [](const QString&) {});
    }
    std::unique_ptr<TQuitForm> Quit(int number) {
        return std::make_unique<TQuitForm>(nullptr, config, number, lang::English, prompter, [](const QString&) {});
    }
    TransmitterRecord& Entry(int k) { return config.image.Transmitter(k); }

    Configuration config;
    ScriptedPrompter prompter;
};

// A code typed in decimal, clamped to its type's highest code, then stored with the type's offset.
TEST_F(EntryDialogBoundaries, EveryTypesCodesUpToTheirHighestAndPast) {
    const struct {
        int type;
        const char* typed;
        const char* shown;
        const char* text;
        int idCode;
    } cases[] = {
        {kTypeK52, "0", "0", "", 0},
        {kTypeK52, "1", "1", "L1", 1},
        {kTypeK52, "6559", "6559", "H2345678L1", 6559},
        {kTypeK52, "6560", "6560", "H12345678", 6560},
        {kTypeK52, "6561", "6560", "H12345678", 6560},
        {kTypeK52, "9999", "6560", "H12345678", 6560},
        {kTypeFire, "0", "0", "", 6561},
        {kTypeFire, "1", "1", "L1", 6562},
        {kTypeFire, "6560", "6560", "H12345678", 13121},
        {kTypeFire, "6561", "6560", "H12345678", 13121},
        {kTypeR27, "0", "0", "", 13122},
        {kTypeR27, "1", "1", "", 13123},
        {kTypeR27, "4094", "4094", "", 17216},
        {kTypeR27, "4095", "4095", "", 17217},
        {kTypeR27, "4096", "4095", "", 17217},
        {kTypeR27, "6561", "4095", "", 17217},
    };
    for (const int number : {1, 2, 499, 500})
        for (const auto& c : cases) {
            SCOPED_TRACE("entry " + std::to_string(number) + ", type " + std::to_string(c.type) + ", typed " + c.typed);
            config.Renew(lang::English);
            auto form = Edit(number);
            form->TypeTXCombo->setCurrentIndex(c.type);
            form->TypeTXComboChange(c.type);
            Enter(form->CodeEdit, c.typed);
            EXPECT_EQ(form->CodeEdit->text(), c.shown);
            EXPECT_EQ(form->NCodeEdit->text(), c.text);
            form->EditOK->click();
            EXPECT_EQ(form->result(), QDialog::Accepted);
            EXPECT_EQ(Entry(number).IDCode, c.idCode);
        }
}

// An entry opens as the type its IDCode falls in; past the last range it opens empty.
TEST_F(EntryDialogBoundaries, EntriesOpenByTheRangeOfTheirIDCode) {
    const struct {
        int idCode;
        int type;  // -1: no type selected
        const char *code, *text;
    } cases[] = {
        {-1, -1, "", ""},        {0, kTypeK52, "0", ""},          {6560, kTypeK52, "6560", "H12345678"},
        {6561, kTypeFire, "0", ""}, {13121, kTypeFire, "6560", "H12345678"}, {13122, kTypeR27, "0", ""},
        {17217, kTypeR27, "4095", ""}, {17218, -1, "", ""},      {32767, -1, "", ""},
        {-2, -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("IDCode " + std::to_string(c.idCode));
        Entry(500).IDCode = static_cast<std::int16_t>(c.idCode);
        auto form = Edit(500);
        EXPECT_EQ(form->TypeTXCombo->currentIndex(), c.type);
        EXPECT_EQ(form->CodeEdit->text(), c.code);
        EXPECT_EQ(form->NCodeEdit->text(), c.text);
        EXPECT_EQ(form->EditOK->isEnabled(), c.type >= 0);
        EXPECT_EQ(form->NCodeEdit->isEnabled(), c.type == kTypeK52 || c.type == kTypeFire);
    }
}

// Floor and room up to 254, 255 not set; bed 0..9 and paging group 0..24 packed as bed + 10 x group.
TEST_F(EntryDialogBoundaries, LocationAndPagingGroupAtTheirLimits) {
    const struct {
        int floor, room, pagerBed;
        int floorShown, roomShown, bedShown, groupShown;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},         {1, 1, 1, 1, 1, 1, 0},       {253, 253, 9, 253, 253, 9, 0},
        {254, 254, 10, 254, 254, 0, 1}, {255, 255, 19, 0, 0, 9, 1}, {7, 8, 240, 7, 8, 0, 24},
        {7, 8, 249, 7, 8, 9, 24},      {7, 8, 255, 7, 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + "/" + std::to_string(c.room) + "/" + std::to_string(c.pagerBed));
        config.Renew(lang::English);
        config.image.NumberingMode = 1;
        TransmitterRecord& entry = Entry(1);
        entry.IDCode = 5;
        entry.Floor = c.floor;
        entry.Room = c.room;
        entry.PagerBed = c.pagerBed;
        auto form = Edit(1);
        EXPECT_EQ(form->FloorEdit->value(), c.floorShown);
        EXPECT_EQ(form->RoomEdit->value(), c.roomShown);
        EXPECT_EQ(form->BedEdit->value(), c.bedShown);
        EXPECT_EQ(form->PagerEdit->value(), c.groupShown);
        const int bed = c.bedShown == 9 ? 8 : 9;
        form->BedEdit->setValue(bed);  // a change: OK then stores what every box shows
        form->EditOK->click();
        EXPECT_EQ(entry.Floor, c.floorShown);
        EXPECT_EQ(entry.Room, c.roomShown);
        EXPECT_EQ(entry.PagerBed, bed + 10 * c.groupShown);
    }
    auto form = Edit(2);
    EXPECT_EQ(form->FloorEdit->maximum(), 254);
    EXPECT_EQ(form->RoomEdit->maximum(), 254);
    EXPECT_EQ(form->BedEdit->maximum(), 9);
    EXPECT_EQ(form->PagerEdit->maximum(), 24);
}

// The first and last acknowledgement transmitters, their highest code and the one past it.
TEST_F(EntryDialogBoundaries, AckTransmittersAtBothEndsAndTheirHighestCode) {
    const struct {
        const char* typed;
        const char* shown;
        int stored;
    } cases[] = {
        {"0", "0", 0}, {"1", "1", 1}, {"6559", "6559", 6559}, {"6560", "6560", 6560}, {"6561", "6560", 6560}, {"", "", -1},
    };
    for (const int number : {1, 2, 31, 32})
        for (const auto& c : cases) {
            SCOPED_TRACE("entry " + std::to_string(number) + ", typed " + c.typed);
            config.Renew(lang::English);
            config.image.QuitTransmitters[static_cast<std::size_t>(number - 1)] = 3;
            auto form = Quit(number);
            Enter(form->CodeEdit, c.typed);
            EXPECT_EQ(form->CodeEdit->text(), c.shown);
            form->QuitOK->click();
            EXPECT_EQ(form->result(), QDialog::Accepted);
            EXPECT_EQ(config.image.QuitTransmitters[static_cast<std::size_t>(number - 1)], c.stored);
        }
    // Entry 32 holding a code: entry 1 takes it only while acknowledgement transmitters are off.
    for (const int teleQuit : {0, 1}) {
        config.Renew(lang::English);
        config.image.TeleQuitEnabled = static_cast<std::uint8_t>(teleQuit);
        config.image.QuitTransmitters[31] = 6560;
        prompter.asked.clear();
        auto form = Quit(1);
        Enter(form->CodeEdit, "6560");
        form->QuitOK->click();
        EXPECT_EQ(prompter.asked.size(), teleQuit == 1 ? 1u : 0u) << teleQuit;
        EXPECT_EQ(config.image.QuitTransmitters[0], teleQuit == 1 ? -1 : 6560) << teleQuit;
    }
}

}  // namespace
}  // namespace wex::testing
