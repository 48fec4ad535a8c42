// The dialogs at the keyboard: every label names its control and reaches it by its letter, the
// letters of a dialog differ, and a code is corrected by typing over it.
#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "dialogs/Wexcfg.h"
#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "dialogs/Wexnight.h"
#include "dialogs/Wextime.h"
#include "dialogs/Wexuser.h"
#include "lang/Wexlang.h"
#include "model/RadioCode.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

using qttest::Mnemonic;
using qttest::ShowActive;

class DialogKeysTest : public qttest::DialogTest {
protected:
    DialogKeysTest() { config.Renew(lang::English); }

    Configuration config;
    ProgramSettings settings;
    ScriptedPrompter prompter;
};

struct DialogCase {
    const char* name;
    int lang;
    std::function<std::unique_ptr<QDialog>(Configuration&, ProgramSettings&, Prompter&)> make;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name << " lang " << c.lang; }

class DialogLabels : public DialogKeysTest, public ::testing::WithParamInterface<DialogCase> {};

// Every caption label has its control as buddy; a letter it carries, pressed with Alt, moves the
// focus there, and no two controls of the dialog answer the same letter.
TEST_P(DialogLabels, NameTheirControlsAndReachThemByTheirLetters) {
    const DialogCase& c = GetParam();
    config.image.Transmitter(3).IDCode = 44;
    config.image.QuitTransmitters[1] = 12;
    settings.Lang = c.lang;
    const std::unique_ptr<QDialog> dialog = c.make(config, settings, prompter);
    ShowActive(dialog.get());

    std::set<QChar> letters;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        const QChar letter = Mnemonic(button->text());
        if (!letter.isNull()) {
            EXPECT_TRUE(letters.insert(letter).second) << "clash on " << button->text().toStdString();
        }
    }
    int labelled = 0;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->objectName().contains("Label") && label->objectName() != "TypeN") continue;
        SCOPED_TRACE(label->objectName().toStdString());
        ++labelled;
        QWidget* buddy = label->buddy();
        ASSERT_NE(buddy, nullptr);
        const QChar letter = Mnemonic(label->text());
        if (letter.isNull() || !buddy->isVisible() || !buddy->isEnabled()) continue;
        EXPECT_TRUE(letters.insert(letter).second) << "clash on " << label->text().toStdString();
        dialog->setFocus();
        QTest::keyClick(dialog.get(), letter.toLatin1(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), buddy);
    }
    EXPECT_GT(labelled, 0);
}

std::unique_ptr<QDialog> Transmitter(Configuration& config, ProgramSettings& s, Prompter& p) {
    return std::make_unique<TEditForm>(nullptr, config, 3, s.Lang, p, nullptr);
}
std::unique_ptr<QDialog> TransmitterByNumber(Configuration& config, ProgramSettings& s, Prompter& p) {
    config.image.NumberingMode = 0;
    return std::make_unique<TEditForm>(nullptr, config, 3, s.Lang, p, nullptr);
}
std::unique_ptr<QDialog> TransmitterExtended(Configuration& config, ProgramSettings& s, Prompter& p) {
    config.image.NumberingMode = 0;
    config.image.ExtNumbering = 1;
    return std::make_unique<TEditForm>(nullptr, config, 3, s.Lang, p, nullptr);
}
std::unique_ptr<QDialog> Quit(Configuration& config, ProgramSettings& s, Prompter& p) {
    return std::make_unique<TQuitForm>(nullptr, config, 2, s.Lang, p, nullptr);
}
std::unique_ptr<QDialog> Night(Configuration& config, ProgramSettings& s, Prompter&) {
    return std::make_unique<TNightForm>(nullptr, config, s.Lang);
}
std::unique_ptr<QDialog> Notes(Configuration& config, ProgramSettings& s, Prompter&) {
    return std::make_unique<TUserForm>(nullptr, config, s.Lang, [](const QString&) {});
}
std::unique_ptr<QDialog> Settings(Configuration&, ProgramSettings& s, Prompter&) {
    return std::make_unique<TCfgForm>(nullptr, s);
}
std::unique_ptr<QDialog> Clock(Configuration&, ProgramSettings& s, Prompter&) {
    return std::make_unique<TTimeForm>(nullptr, s.Lang);
}

std::vector<DialogCase> AllDialogs() {
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>(Configuration&, ProgramSettings&, Prompter&)>>
        dialogs[] = {{"Transmitter", Transmitter}, {"TransmitterByNumber", TransmitterByNumber},
                     {"TransmitterExtended", TransmitterExtended}, {"Quit", Quit}, {"Night", Night},
                     {"Notes", Notes}, {"Settings", Settings}, {"Clock", Clock}};
    std::vector<DialogCase> cases;
    for (const auto& [name, make] : dialogs)
        for (const int lang : {lang::French, lang::German, lang::English}) cases.push_back({name, lang, make});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLabels, ::testing::ValuesIn(AllDialogs()));

TEST_F(DialogKeysTest, TransmitterCodeIsTypedOverWhenTheDialogOpensAndAfterARefusal) {
    config.image.Transmitter(3).IDCode = 44;
    config.image.Transmitter(9).IDCode = 25;
    TEditForm form(nullptr, config, 3, lang::English, prompter, nullptr);
    ShowActive(&form);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.CodeEdit));
    EXPECT_EQ(form.CodeEdit->selectedText(), "44");

    QTest::keyClicks(QApplication::focusWidget(), "25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(prompter.Kinds(), QStringList({"warning"}));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.CodeEdit));
    EXPECT_EQ(form.CodeEdit->selectedText(), "25");

    QTest::keyClicks(QApplication::focusWidget(), "26");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(config.image.Transmitter(3).IDCode, 26);
}

TEST_F(DialogKeysTest, AnEmptyTransmitterEntryStartsAtItsType) {
    TEditForm form(nullptr, config, 3, lang::English, prompter, nullptr);
    ShowActive(&form);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.TypeTXCombo));
}

TEST_F(DialogKeysTest, AckCodeIsTypedOverWhenTheDialogOpensAndAfterARefusal) {
    config.image.TeleQuitEnabled = 1;
    config.image.QuitTransmitters[1] = 12;
    config.image.QuitTransmitters[4] = 30;
    TQuitForm form(nullptr, config, 2, lang::English, prompter, nullptr);
    ShowActive(&form);
    EXPECT_EQ(form.CodeEdit->selectedText(), "12");

    QTest::keyClicks(QApplication::focusWidget(), "30");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(prompter.Kinds(), QStringList({"warning"}));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.CodeEdit));
    EXPECT_EQ(form.CodeEdit->selectedText(), "30");

    QTest::keyClicks(QApplication::focusWidget(), "31");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(config.image.QuitTransmitters[1], 31);
}

}  // namespace
}  // namespace wex::testing
