// The mouse wheel over a list or a spin box turns it only once the user has given it the focus, on
// the pages and in the dialogs alike.
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTimeEdit>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <functional>

#include "dialogs/Wexedit.h"
#include "dialogs/Wexnight.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/GeneralPage.h"

namespace wex::testing {
namespace {

// One notch, as the system delivers it: the wheel may give the focus on its way.
void TurnWheel(QWidget* control, int notch) {
    const QPointF at = QRectF(control->rect()).center();
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(control, &wheel);
}

QString Shown(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentText();
    return qobject_cast<QAbstractSpinBox*>(control)->text();
}

class WheelTest : public MainFormTest {};

TEST_F(WheelTest, TurnsAControlOnlyOnceItHasTheFocus) {
    Start();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Image().Transmitter(1).IDCode = 5;
    TEditForm transmitter(form.get(), form->Model(), 1, lang::English, prompter, {});
    TNightForm night(form.get(), form->Model(), lang::English);
    const struct {
        const char* name;
        std::function<QWidget*()> control;  // shown
        int notch;  // towards a value the control can take
    } cases[] = {
        {"a list on a page", [&] { return form->GeneralSheet()->LangCombo; }, -120},
        {"a list on a page built later",
         [&] {
             form->MainTabs->setCurrentIndex(TabOf(form->AdvancedSheet()));
             return form->AdvancedSheet()->RelCombo;
         },
         -120},
        {"a spin box in a dialog", [&] { return transmitter.PagerEdit; }, 120},
        {"a time picker in a dialog", [&] { return night.FromDateTimePicker; }, 120},
    };
    for (const auto& c : cases) {
        QWidget* control = c.control();
        control->window()->show();
        QApplication::setActiveWindow(control->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(control->window())) << c.name;
        ASSERT_TRUE(control->isVisible() && control->isEnabled()) << c.name;
        control->clearFocus();
        const QString before = Shown(control);
        const ImageBytes image = EncodeImage(Image());

        TurnWheel(control, c.notch);
        EXPECT_EQ(Shown(control), before) << c.name;
        EXPECT_FALSE(control->hasFocus()) << c.name;
        EXPECT_TRUE(EncodeImage(Image()) == image) << c.name;

        control->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(control->hasFocus()) << c.name;
        TurnWheel(control, c.notch);
        EXPECT_NE(Shown(control), before) << c.name;
        if (control->window() != form.get()) control->window()->hide();
    }
}

}  // namespace
}  // namespace wex::testing
