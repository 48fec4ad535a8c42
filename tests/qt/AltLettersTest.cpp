// Every Alt letter of the main window, pressed on every page in each language, reaches one thing:
// a menu, a page tab, or a control of the page shown. Two claimants would take turns with each press.
#include <QApplication>
#include <QShortcutEvent>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

// Takes every shortcut the window's keys raise, so that nothing opens or is clicked.
class ShortcutCatcher : public QObject {
public:
    ShortcutCatcher() { QCoreApplication::instance()->installEventFilter(this); }

    struct Reached {
        QString receiver;
        bool ambiguous;
    };
    std::vector<Reached> reached;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        reached.push_back({watched->objectName().isEmpty() ? QString(watched->metaObject()->className())
                                                           : watched->objectName(),
                           static_cast<QShortcutEvent*>(event)->isAmbiguous()});
        return true;
    }
};

class AltLettersTest : public MainFormTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(AltLettersTest, EveryLetterOnEveryPageReachesOneThing) {
    WriteSettings(GetParam().settings);
    Start();
    Image().TeleQuitEnabled = 1;  // the acknowledgement page's buttons take part
    form->DisplayConfiguration();
    qttest::ShowActive(form.get());
    ShortcutCatcher catcher;

    for (int page = 0; page < form->MainTabs->count(); ++page) {
        form->MainTabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        int reachedOnPage = 0;
        for (int key = Qt::Key_0; key <= Qt::Key_Z; ++key) {
            if (key > Qt::Key_9 && key < Qt::Key_A) continue;
            catcher.reached.clear();
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
            QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::AltModifier);
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            SCOPED_TRACE(QString("page %1, Alt+%2").arg(form->MainTabs->tabText(page)).arg(QChar(key)).toStdString());
            ASSERT_LE(catcher.reached.size(), 1u);
            if (catcher.reached.empty()) continue;
            ++reachedOnPage;
            EXPECT_FALSE(catcher.reached.front().ambiguous)
                << "reaches " << catcher.reached.front().receiver.toStdString() << " and something else";
        }
        // The five menus and the seven tabs at least.
        EXPECT_GE(reachedOnPage, 12) << form->MainTabs->tabText(page).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AltLettersTest, WindowLanguages(), LanguageCaseName);

}  // namespace
}  // namespace wex::testing
