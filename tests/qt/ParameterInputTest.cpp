// What a user's input does to the image when it says nothing new: choosing the item a list shows,
// typing a number beyond a box's bounds or text that is no number.
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QSpinBox>
#include <algorithm>
#include <set>

#include "dialogs/Wexedit.h"
#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/FilterPage.h"
#include "ui/pages/GeneralPage.h"

namespace wex::testing {
namespace {

void LeaveBox(QSpinBox* box) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &event);
}

// Replaces what the box shows by `text`, key by key, then leaves it.
void TypeInto(QSpinBox* box, const QString& text) {
    box->selectAll();
    qttest::TypeText(box, text);
    LeaveBox(box);
}

class ParameterInputTest : public MainFormTest {
protected:
    void Start(int function = 7, int numbering = 1) {
        MainFormTest::Start();
        form->Model().SetListener([this](const ConfigChange& change) { captions.push_back(change.caption); });
        Image().RS232Function = static_cast<std::uint8_t>(function);
        Image().NumberingMode = static_cast<std::uint8_t>(numbering);
        Image().LocalizationMode = 1;
        form->DisplayConfiguration();
    }
    std::vector<std::string> captions;
};

// Every list of the three pages, with an RS-232 function that gives it meaning.
struct ListCase {
    const char* combo;
    int function = 7;
    int numbering = 1;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.combo << " on function " << c.function; }

class EveryList : public ParameterInputTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(EveryList, ChoosingEachShownItemAgainChangesNothing) {
    const ListCase& c = GetParam();
    Start(c.function, c.numbering);
    auto* combo = Control<QComboBox>(c.combo);
    ASSERT_GT(combo->count(), 1);
    for (int index = 0; index < combo->count(); ++index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);  // the user's choice, shown from then on
        if (combo->currentIndex() != index) continue;  // the choice moved the list on (POCSAG on type 3)
        const TIOBuffer shown = Image();
        const std::size_t steps = captions.size();
        emit combo->activated(index);
        EXPECT_EQ(Image(), shown) << "item " << index;
        EXPECT_EQ(captions.size(), steps) << "item " << index;
    }
}

constexpr ListCase kLists[] = {
    {"LangCombo"},
    {"ModeCombo"},
    {"ExtNumberingCombo", 7, 0},
    {"LocalizationModeCombo"},
    {"NumberofEventBufferCombo"},
    {"RS232FunctionCombo"},
    {"PagerCombo"},
    {"AlarmManageSoftIDCodeCombo", 2},
    {"AcknowledgeFLROCombo"},
    {"AssistAckDurationCombo"},
    {"QuitCombo"},
    {"CodeCombo"},
    {"RelCombo"},
    {"RelModeCombo"},
    {"TrackingFuncCombo"},
    {"DementiaManagementCombo"},
    {"DementiaGateExtCombo"},
    {"AccompanyFunctionCombo"},
    {"comboAccLowLimit"},
    {"RadioNoiseCheckCombo"},
    {"RadioNoiseRelayActivatedCombo"},
    {"RepeatedAlarmTimeRedCombo"},
    {"DailyCodeCheckCombo"},
    {"AssistanceFireAndPriorityCombo"},
    {"UniversalZorvalinkModeCombo"},
    {"UniversalZLinkConvIDCodeCombo"},
    {"UniversalZLinkLast300IDBlkCombo"},
    {"SpecialTextInGermanCombo"},
    {"ByNightCombo"},
    {"RSFilterPOSDisplayedCombo"},
    {"ESPAWithMIXModeCombo"},
    {"ESPABeepCodeForHelpCombo"},
    {"ESPABeepCodeForAssistandFireCombo"},
    {"ESPABeepCodeForAcknowledgmentCombo"},
    {"ESPATechnicalEventsOnGrpPagerNbrCombobox"},
};
INSTANTIATE_TEST_SUITE_P(ParameterPages, EveryList, ::testing::ValuesIn(kLists));

TEST_F(ParameterInputTest, TheListsAboveAreEveryListOfThePages) {
    Start();
    std::set<std::string> listed;
    for (const ListCase& c : kLists) listed.insert(c.combo);
    const std::initializer_list<QWidget*> pages{form->GeneralSheet(), form->AdvancedSheet(), form->FilterSheet()};
    for (const QWidget* page : pages)
        for (const QComboBox* combo : page->findChildren<QComboBox*>())
            EXPECT_TRUE(listed.count(combo->objectName().toStdString())) << combo->objectName().toStdString();
}

// "Pager" is shown for every pager type; choosing it again keeps the type.
TEST_F(ParameterInputTest, ChoosingPagerAgainKeepsEveryPagerType) {
    for (const int code : {5, 7, 11, 12, 14}) {
        Start(code);
        auto* function = Control<QComboBox>("RS232FunctionCombo");
        ASSERT_EQ(function->currentIndex(), 4) << code;
        emit function->activated(4);
        EXPECT_EQ(Image().RS232Function, code);
        EXPECT_TRUE(captions.empty()) << code;
        EXPECT_TRUE(Control<QComboBox>("PagerCombo")->isEnabled()) << code;
    }
}

// A stored value that the list shows by an item that would store another: choosing that item
// keeps the value.
struct StoredCase {
    const char* combo;
    std::uint8_t TIOBuffer::*field;
    int stored;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.combo << " holding " << c.stored; }

class EveryStoredValue : public ParameterInputTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(EveryStoredValue, ChoosingTheItemThatShowsItKeepsIt) {
    const StoredCase& c = GetParam();
    Start();
    Image().*c.field = static_cast<std::uint8_t>(c.stored);
    form->DisplayConfiguration();
    auto* combo = Control<QComboBox>(c.combo);
    ASSERT_GE(combo->currentIndex(), 0);
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(Image().*c.field, c.stored);
    EXPECT_TRUE(captions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ParameterPages, EveryStoredValue,
    ::testing::Values(StoredCase{"ESPABeepCodeForHelpCombo", &TIOBuffer::ESPABeepCodeForHelp, 50},
                      StoredCase{"ESPABeepCodeForAssistandFireCombo", &TIOBuffer::ESPABeepCodeForAssistandFire, 10},
                      StoredCase{"ESPABeepCodeForAcknowledgmentCombo", &TIOBuffer::ESPABeepCodeForAcknowledgment, 11},
                      StoredCase{"comboAccLowLimit", &TIOBuffer::AccLowLimit, 200},
                      StoredCase{"AssistAckDurationCombo", &TIOBuffer::AssistAckDuration, 7}));

// Every bounded box of the pages, with the function and numbering that enable it.
struct BoxCase {
    const char* box;
    std::uint8_t TIOBuffer::*field;
    int minimum;
    int maximum;
    int function = 7;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.box; }

class EveryBox : public ParameterInputTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EveryBox, ANumberAboveTheMaximumIsTheMaximumWhenTheBoxIsLeft) {
    const BoxCase& c = GetParam();
    Start(c.function);
    auto* box = Control<QSpinBox>(c.box);
    ASSERT_TRUE(box->isEnabled());
    TypeInto(box, "300");
    EXPECT_EQ(box->value(), c.maximum);
    EXPECT_EQ(Image().*c.field, c.maximum);
}

TEST_P(EveryBox, TextThatIsNoNumberReadsAsZero) {
    const BoxCase& c = GetParam();
    Start(c.function);
    auto* box = Control<QSpinBox>(c.box);
    TypeInto(box, QString::number(c.maximum));
    TypeInto(box, "x");
    EXPECT_EQ(box->value(), std::max(c.minimum, 0));
    EXPECT_EQ(Image().*c.field, std::max(c.minimum, 0));
}

INSTANTIATE_TEST_SUITE_P(
    ParameterPages, EveryBox,
    ::testing::Values(BoxCase{"IdZLEdit", &TIOBuffer::IdZL, 0, 9}, BoxCase{"IDPsEdit", &TIOBuffer::IdPS, 0, 9},
                      BoxCase{"RSFilterNbDCriterionSpinEdit", &TIOBuffer::RSFilterNbDCriterion, 0, 11},
                      BoxCase{"RSFilterNbSACriterionSpinEdit", &TIOBuffer::RSFilterNbSACriterion, 0, 9},
                      BoxCase{"RSFilterNbDFloorSpinEdit", &TIOBuffer::RSFilterNbDFloor, 0, 3},
                      BoxCase{"RSFilterNbSAFloorSpinEdit", &TIOBuffer::RSFilterNbSAFloor, 0, 3},
                      BoxCase{"RSFilterNbDRoomSpinEdit", &TIOBuffer::RSFilterNbDRoom, 0, 3},
                      BoxCase{"RSFilterNbSARoomSpinEdit", &TIOBuffer::RSFilterNbSARoom, 0, 1},
                      BoxCase{"RSFilterNbDBedSpinEdit", &TIOBuffer::RSFilterNbDBed, 0, 3},
                      BoxCase{"RSFilterNbSABedNumberSpinEdit", &TIOBuffer::RSFilterNbSABedNumber, 0, 9},
                      BoxCase{"ESPANbDigitsForPagingGrInfoSpinEdit", &TIOBuffer::ESPANbDigitsForPagingGrInfo, 2, 4},
                      BoxCase{"DeTeWeFirstDigitSentSpinEdit", &TIOBuffer::DeTeWeFirstDigitSent, 1, 9, 11},
                      BoxCase{"POCSAGAddressDigitProgrammableSpinEdit", &TIOBuffer::POCSAGAddressDigitProgrammable, 4,
                              9, 14}));

// The transmitter dialog's boxes, typed as the user would; OK stores what they then show.
struct EntryBoxCase {
    QSpinBox* TEditForm::*box;
    const char* name;
    const char* typed;
    int shown;
};
void PrintTo(const EntryBoxCase& c, std::ostream* os) { *os << c.name << " " << c.typed; }

class EveryEntryBox : public qttest::DialogTest, public ::testing::WithParamInterface<EntryBoxCase> {};

TEST_P(EveryEntryBox, ClampsWhatIsTyped) {
    const EntryBoxCase& c = GetParam();
    Configuration config;
    config.Renew(lang::English);
    config.image.NumberingMode = 1;
    ScriptedPrompter prompter;
    TEditForm form(nullptr, config, 1, lang::English, prompter, {});
    QSpinBox* box = form.*c.box;
    TypeInto(box, c.typed);
    EXPECT_EQ(box->value(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(TransmitterDialog, EveryEntryBox,
                         ::testing::Values(EntryBoxCase{&TEditForm::FloorEdit, "Floor", "300", 254},
                                           EntryBoxCase{&TEditForm::FloorEdit, "Floor", "30", 30},
                                           EntryBoxCase{&TEditForm::FloorEdit, "Floor", "ab", 0},
                                           EntryBoxCase{&TEditForm::RoomEdit, "Room", "999", 254},
                                           EntryBoxCase{&TEditForm::RoomEdit, "Room", "-", 0},
                                           EntryBoxCase{&TEditForm::BedEdit, "Bed", "15", 9},
                                           EntryBoxCase{&TEditForm::BedEdit, "Bed", "?", 0},
                                           EntryBoxCase{&TEditForm::PagerEdit, "Paging group", "30", 24},
                                           EntryBoxCase{&TEditForm::PagerEdit, "Paging group", "x1", 0}));

}  // namespace
}  // namespace wex::testing
