// The letters of the window in each language: every menu item reached by a letter of its own, and
// the table pages' buttons and the Edit menu clashing with no menu and no page tab.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <map>
#include <set>

#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

QChar Letter(const QString& text) { return qttest::Mnemonic(text); }

class MnemonicsTest : public MainFormTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // Each item of `menu` and of its submenus has a letter, none twice in one menu.
    void ExpectOwnLetters(const QMenu* menu) {
        std::map<QChar, QString> taken;
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible()) continue;
            const QChar letter = Letter(item->text());
            EXPECT_FALSE(letter.isNull()) << "no letter: " << item->text().toStdString();
            const auto [at, fresh] = taken.emplace(letter, item->text());
            EXPECT_TRUE(fresh) << item->text().toStdString() << " clashes with " << at->second.toStdString();
            if (item->menu()) ExpectOwnLetters(item->menu());
        }
    }
};

TEST_P(MnemonicsTest, MenusButtonsAndTabsKeepTheirLettersApart) {
    WriteSettings(GetParam().settings);
    Start();
    form->Fichier->aboutToShow();  // as the File menu opens

    std::map<QChar, QString> window;  // the letters that work wherever the focus is
    for (const QAction* title : form->MainMenu1->actions()) {
        const QChar letter = Letter(title->text());
        EXPECT_FALSE(letter.isNull()) << title->text().toStdString();
        const auto [at, fresh] = window.emplace(letter, title->text());
        EXPECT_TRUE(fresh) << title->text().toStdString() << " clashes with " << at->second.toStdString();
        ExpectOwnLetters(title->menu());
    }
    std::set<QChar> tabs;
    for (int i = 0; i < form->MainTabs->count(); ++i) tabs.insert(Letter(form->MainTabs->tabText(i)));
    EXPECT_FALSE(tabs.count(Letter(form->Edition->title()))) << form->Edition->title().toStdString();

    for (const QStringList& page : {QStringList{"NewTxButton", "EditButton", "DelButton"},
                                    QStringList{"QuiEditButton", "QuiDelButton"}}) {
        std::set<QChar> own;
        for (const QString& name : page) {
            const QPushButton* button = Control<QPushButton>(name.toUtf8().constData());
            ASSERT_NE(button, nullptr);
            const QString text = button->text();
            const QChar letter = Letter(text);
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(letter.isNull());
            EXPECT_FALSE(window.count(letter)) << "clashes with the menu " << window[letter].toStdString();
            EXPECT_FALSE(tabs.count(letter)) << "clashes with a tab";
            EXPECT_TRUE(own.insert(letter).second) << "clashes on its page";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MnemonicsTest, WindowLanguages(), LanguageCaseName);

}  // namespace
}  // namespace wex::testing
