// The notebook's keys from every control of every page: each shows the next or the previous page,
// round the ends, and none changes a value.
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

struct NotebookKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int step;
};
void PrintTo(const NotebookKey& c, std::ostream* os) { *os << c.name; }

class NotebookKeysTest : public MainFormTest, public ::testing::WithParamInterface<NotebookKey> {};

TEST_P(NotebookKeysTest, ChangesThePageFromEveryControlAndNoValue) {
    const NotebookKey& c = GetParam();
    WriteSettings("[Config]\nTypeZL=4\nLang=3\n");  // a Zorvalink 4 enables the most controls
    Start();
    Image().LocalizationMode = 1;
    Image().RS232Function = 7;  // ESPA: the pager settings are enabled
    Image().TeleQuitEnabled = 1;
    Image().Transmitter(1).IDCode = 12;
    form->DisplayConfiguration();
    qttest::ShowActive(form.get());
    const int pages = form->MainTabs->count();

    int controls = 0;
    for (int page = 0; page < pages; ++page) {
        form->MainTabs->setCurrentIndex(page);
        QWidget* sheet = form->Page(page);
        for (QWidget* control : sheet->findChildren<QWidget*>()) {
            form->MainTabs->setCurrentIndex(page);
            if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !control->isVisible() ||
                !control->isEnabled() || control->focusProxy())
                continue;
            control->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
            const QByteArray before = Record(Image());
            QTest::keyClick(control, c.key, c.modifiers);
            ++controls;
            EXPECT_EQ(form->MainTabs->currentIndex(), (page + c.step + pages) % pages)
                << "from " << control->metaObject()->className() << " " << control->objectName().toStdString();
            EXPECT_EQ(Record(Image()), before) << control->objectName().toStdString() << " changed a value";
        }
    }
    EXPECT_GT(controls, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NotebookKeysTest,
    ::testing::Values(NotebookKey{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, 1},
                      NotebookKey{"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                      NotebookKey{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
                      NotebookKey{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, -1}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::testing
