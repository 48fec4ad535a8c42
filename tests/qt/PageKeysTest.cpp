// The parameter pages at the keyboard: a run of steps through a closed list is one undo step, a
// choice from the open list one each, and every label names its control.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include "tests/qt/MainFormFixture.h"
#include "ui/pages/GeneralPage.h"

namespace wex::testing {
namespace {

enum class Input { Key, Wheel, OpenList };

struct StepCase {
    const char* name;
    Input input;
    Qt::Key key;  // for Key and OpenList
    int times;
    int language;  // the controller language afterwards
    int undoSteps;  // steps it takes to get the first language back
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class ListStepTest : public MainFormTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ListStepTest, ARunThroughAClosedListIsOneUndoStep) {
    const StepCase& c = GetParam();
    Start();
    Image().Language = 2;
    qttest::ShowActive(form.get());
    form->DisplayConfiguration();
    QComboBox* list = form->GeneralSheet()->LangCombo;
    list->setFocus();

    for (int i = 0; i < c.times; ++i) {
        switch (c.input) {
        case Input::Key: QTest::keyClick(list, c.key); break;
        case Input::Wheel: {
            const QPoint at = list->rect().center();
            QWheelEvent wheel(at, list->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(list, &wheel);
            break;
        }
        case Input::OpenList:
            list->showPopup();
            QTest::keyClick(list->view(), c.key);
            QTest::keyClick(list->view(), Qt::Key_Return);
            break;
        }
    }
    EXPECT_EQ(Image().Language, c.language);
    for (int i = 0; i < c.undoSteps; ++i) {
        ASSERT_TRUE(form->Undo->isEnabled()) << "step " << i;
        form->Undo->trigger();
    }
    EXPECT_EQ(Image().Language, 2);
    EXPECT_FALSE(form->Undo->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(PageKeys, ListStepTest,
                         ::testing::Values(StepCase{"Down", Input::Key, Qt::Key_Down, 3, 5, 1},
                                           StepCase{"Up", Input::Key, Qt::Key_Up, 2, 0, 1},
                                           StepCase{"End", Input::Key, Qt::Key_End, 1, 6, 1},
                                           StepCase{"Home", Input::Key, Qt::Key_Home, 1, 0, 1},
                                           StepCase{"PageDown", Input::Key, Qt::Key_PageDown, 2, 4, 1},
                                           StepCase{"Wheel", Input::Wheel, Qt::Key_unknown, 2, 4, 1},
                                           StepCase{"ChosenFromTheOpenList", Input::OpenList, Qt::Key_Down, 2, 4, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainFormTest, EveryLabelOfThePagesNamesItsControl) {
    Start();
    // Headings name a group of counts, not one control; the version is named by its box's title.
    const QStringList headings{"TXLabel", "SlLabel", "QuitLabel", "ZLVersionLabel"};
    int labels = 0;
    for (int i = 0; i < form->MainTabs->count(); ++i) {
        for (const QLabel* label : form->Page(i)->findChildren<QLabel*>()) {
            const QString name = label->objectName();
            if (!name.endsWith("Label") || name.endsWith("ValueLabel") || headings.contains(name)) continue;
            ++labels;
            EXPECT_NE(label->buddy(), nullptr) << name.toStdString();
        }
    }
    EXPECT_GT(labels, 30);
}

}  // namespace
}  // namespace wex::testing
