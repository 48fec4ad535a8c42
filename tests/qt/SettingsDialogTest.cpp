// The settings dialog on its own, and the General... command of the main window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/Wexcfg.h"
#include "lang/Wexlang.h"
#include "tests/qt/DialogTestSupport.h"
#include "tests/qt/MainFormFixture.h"

namespace wex {
namespace {

using qttest::DialogTest;
using qttest::WhenModal;

using SettingsDialog = DialogTest;

TEST_F(SettingsDialog, OpensCaptionedInTheCurrentLanguageWithTheSettings) {
    ProgramSettings settings;
    settings.Lang = lang::French;
    settings.Str = {"Résidence Les Tilleuls", "", "Aile B"};
    settings.DatUS = true;
    settings.TypeZL = 3;
    settings.TXs = 500;
    const TCfgForm form(nullptr, settings);

    EXPECT_EQ(form.windowTitle(), "Configuration du logiciel");
    EXPECT_EQ(form.GroupUtilisa->title(), "Nom de l'utilisateur");
    EXPECT_EQ(form.GroupLang->title(), "Langue Wex");
    EXPECT_EQ(form.GroupAutre->title(), "Autres paramètres");
    EXPECT_EQ(form.DateUSCheck->text(), "Dates format US");
    EXPECT_EQ(form.AbanButton->text(), "&Abandonner");
    EXPECT_EQ(form.TypeN->text(), "Type de Zorvalink :");
    EXPECT_EQ(form.NbrOfTxLabel->text(), "&Nombre d'émetteurs :");
    EXPECT_EQ(form.GroupProgramming->title(), "Programmation");
    EXPECT_EQ(form.BackupCheck->text(), "Sauvegarder le Zorvalink avant de le programmer");
    EXPECT_EQ(form.VerifyCheck->text(), "Vérifier le Zorvalink après la programmation");
    EXPECT_EQ(form.CfgOK->text(), "&OK");
    EXPECT_TRUE(form.CfgOK->isDefault());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_EQ(form.Utilisat1->text(), "Résidence Les Tilleuls");
    EXPECT_EQ(form.Utilisat2->text(), "");
    EXPECT_EQ(form.Utilisat3->text(), "Aile B");
    EXPECT_EQ(form.Utilisat1->maxLength(), 40);
    EXPECT_TRUE(form.DateUSCheck->isChecked());
    EXPECT_TRUE(form.FRLang->isChecked());
    EXPECT_EQ(form.ZLTypeComboBox->currentText(), " Zorvalink 3");
    EXPECT_TRUE(form.NbrTxCombo->isEnabled());
    EXPECT_EQ(form.NbrTxCombo->currentText(), "500");
    EXPECT_TRUE(form.BackupCheck->isChecked());
    EXPECT_TRUE(form.VerifyCheck->isChecked());
}

TEST_F(SettingsDialog, Type4With300KeepsItsNumberUntouched) {
    ProgramSettings settings;
    settings.TypeZL = 4;
    settings.TXs = 300;
    TCfgForm form(nullptr, settings);
    EXPECT_EQ(form.ZLTypeComboBox->currentText(), " Zorvalink 4");
    EXPECT_EQ(form.NbrTxCombo->currentText(), "300");
    EXPECT_FALSE(form.NbrTxCombo->isEnabled());

    form.CfgOK->click();
    EXPECT_EQ(settings.TypeZL, 4);
    EXPECT_EQ(settings.TXs, 300);
}

TEST_F(SettingsDialog, Type4AndBackLeaves500Selectable) {
    ProgramSettings settings;
    settings.TypeZL = 3;
    settings.TXs = 300;
    TCfgForm form(nullptr, settings);
    form.ZLTypeComboBox->setCurrentIndex(1);
    EXPECT_EQ(form.NbrTxCombo->currentText(), "500");
    EXPECT_FALSE(form.NbrTxCombo->isEnabled());
    form.ZLTypeComboBox->setCurrentIndex(0);
    EXPECT_EQ(form.NbrTxCombo->currentText(), "500");
    EXPECT_TRUE(form.NbrTxCombo->isEnabled());

    form.CfgOK->click();
    EXPECT_EQ(settings.TypeZL, 3);
    EXPECT_EQ(settings.TXs, 500);
}

TEST_F(SettingsDialog, ConfirmingStoresEveryValueAndAlways32Slaves) {
    ProgramSettings settings;
    settings.Slaves = 16;
    settings.TypeZL = 7;  // no item: the list shows none, and confirming stores 3
    settings.FntN[0] = "Verdana";
    TCfgForm form(nullptr, settings);
    EXPECT_EQ(form.ZLTypeComboBox->currentIndex(), -1);
    form.Utilisat1->setText(QString(38, 'a') + "bcdef");  // held to 40 characters
    form.Utilisat3->setText("Ärzte");
    form.DateUSCheck->click();
    form.DELang->click();
    form.NbrTxCombo->setCurrentIndex(0);
    form.BackupCheck->click();
    form.CfgOK->click();

    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(settings.BackupBeforeProgramming);
    EXPECT_TRUE(settings.CheckAfterProgramming);
    EXPECT_EQ(settings.Str[0], std::string(38, 'a') + "bc");
    EXPECT_EQ(settings.Str[2], "Ärzte");
    EXPECT_TRUE(settings.DatUS);
    EXPECT_EQ(settings.Lang, lang::German);
    EXPECT_EQ(settings.TypeZL, 3);
    EXPECT_EQ(settings.TXs, 300);
    EXPECT_EQ(settings.Slaves, 32);
    EXPECT_EQ(settings.FntN[0], "Verdana");  // the fonts have no control here
}

TEST_F(SettingsDialog, CancellingChangesNothing) {
    ProgramSettings settings;
    settings.Slaves = 16;
    const ProgramSettings before = settings;
    WhenModal<TCfgForm>([](TCfgForm& form) {
        form.FRLang->click();
        form.DateUSCheck->click();
        form.ZLTypeComboBox->setCurrentIndex(0);
        form.Utilisat2->setText("changed");
        form.VerifyCheck->click();
        form.AbanButton->click();
    });
    EXPECT_FALSE(EditSettings(nullptr, settings));
    EXPECT_EQ(settings, before);
}

// Tab and Shift+Tab enter the language group at the checked language; the arrow keys then choose.
TEST_F(SettingsDialog, TabEntersTheLanguageGroupAtTheCheckedLanguage) {
    const struct {
        int lang;
        const char* checked;
        Qt::Key arrow;
        const char* next;  // where the arrow moves the choice
    } cases[] = {{lang::French, "FRLang", Qt::Key_Down, "DELang"},
                 {lang::German, "DELang", Qt::Key_Down, "ENLang"},
                 {lang::English, "ENLang", Qt::Key_Up, "DELang"}};
    for (const auto& c : cases) {
        ProgramSettings settings;
        settings.Lang = c.lang;
        TCfgForm form(nullptr, settings);
        qttest::ShowActive(&form);
        SCOPED_TRACE(c.checked);
        form.Utilisat3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.Utilisat3, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.checked);
        form.DateUSCheck->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.DateUSCheck, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), c.checked);
        QTest::keyClick(QApplication::focusWidget(), c.arrow);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.next);
        EXPECT_TRUE(form.findChild<QRadioButton*>(c.next)->isChecked());
        form.Utilisat3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.Utilisat3, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.next);
    }
}

}  // namespace

namespace testing {
namespace {

using qttest::WhenModal;

TEST_F(MainFormTest, GeneralRecaptionsTheWindowInTheChosenLanguageAndType) {
    Start();
    Image().ExtNumbering = 1;
    form->Model().TakeSnapshot();
    WhenModal<TCfgForm>([](TCfgForm& dialog) {
        dialog.FRLang->click();
        dialog.ZLTypeComboBox->setCurrentIndex(0);
        dialog.CfgOK->click();
    });
    form->General->trigger();

    EXPECT_EQ(form->Settings().Lang, lang::French);
    EXPECT_EQ(form->Fichier->title(), "&Fichier");
    EXPECT_EQ(form->General->text(), "&Général...");
    EXPECT_EQ(form->ZorvalinkTypeLabel->text(), "Type de Zorvalink :");
    EXPECT_EQ(form->ZorvalinkTypeValueLabel->text(), "Zorvalink 3");
    // A Zorvalink 3 has no four-character numbers: a change of the configuration to save.
    EXPECT_EQ(Image().ExtNumbering, 0);
    EXPECT_TRUE(form->Model().IsModified());
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(MainFormTest, GeneralCancelledLeavesTheWindowAsItWas) {
    Start();
    const ProgramSettings before = form->Settings();
    WhenModal<TCfgForm>([](TCfgForm& dialog) {
        dialog.DELang->click();
        dialog.AbanButton->click();
    });
    form->General->trigger();

    EXPECT_EQ(form->Settings(), before);
    EXPECT_EQ(form->Fichier->title(), "&File");
}

}  // namespace
}  // namespace testing
}  // namespace wex
