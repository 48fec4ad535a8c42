// While a read, a programming with its backup and check, a verification or a clock setting runs,
// no control of the pages, no button, no grid's pop-up item or drag and no command of the menus
// changes the image. zlsim needs POSIX pseudo-terminals.
#ifndef _WIN32
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "tests/qt/MainFormZlsimFixture.h"

namespace wex::testing {
namespace {

struct Exchange {
    const char* name;
    QAction* TMainForm::*command;
    QStringList simulator;  // extra options of zlsim
    std::deque<bool> answers;  // the read image is not saved: the save question is answered no
    QStringList asked;      // every question of the exchange, in order
};
void PrintTo(const Exchange& exchange, std::ostream* os) { *os << exchange.name; }

// The stamps are the file's and the controller's records, which a programming sets.
TIOBuffer WithoutStamps(TIOBuffer image) {
    image.ProgrammingDate = 0;
    image.ProgrammingTime = 0;
    return image;
}

class ExchangeHoldsControlsTest : public MainFormZlsimTest, public ::testing::WithParamInterface<Exchange> {
protected:
    // A modal window or a pop-up menu that opens means a control took the input: it fails the
    // test and is closed, so that the test goes on.
    void CloseWhatOpens() {
        QWidget* open = QApplication::activeModalWidget();
        if (!open) open = QApplication::activePopupWidget();
        if (!open || open == form.get()) return;
        ADD_FAILURE() << "opened during the exchange: " << open->metaObject()->className();
        open->close();
    }

    void TryGrid(QAbstractItemView& grid) {
        QWidget* cells = grid.viewport();
        const QPoint first = grid.visualRect(grid.model()->index(0, 0)).center();
        const QPoint third = grid.visualRect(grid.model()->index(2, 0)).center();
        QTest::mouseDClick(cells, Qt::LeftButton, {}, first);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, first, cells->mapToGlobal(first));
        QApplication::sendEvent(cells, &menu);
        QTest::mousePress(cells, Qt::LeftButton, {}, first);
        QTest::mouseMove(cells, third);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, third);
        for (const int key : {Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(&grid, static_cast<Qt::Key>(key));
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    }

    // Every kind of input a control of the pages takes, on every page.
    void TryEveryControl() {
        for (int page = 0; page < form->MainTabs->count(); ++page) {
            form->MainTabs->setCurrentIndex(page);
            for (QWidget* control : form->MainTabs->widget(page)->findChildren<QWidget*>()) {
                if (auto* grid = qobject_cast<QAbstractItemView*>(control)) {
                    if (grid->model() && grid->model()->rowCount() > 2) TryGrid(*grid);
                } else if (qobject_cast<QComboBox*>(control)) {
                    QTest::keyClick(control, Qt::Key_Down);
                    QTest::keyClick(control, Qt::Key_End);
                } else if (qobject_cast<QAbstractSpinBox*>(control)) {
                    QTest::keyClick(control, Qt::Key_Up);
                    QTest::keyClick(control, Qt::Key_PageUp);
                } else if (qobject_cast<QLineEdit*>(control)) {
                    QTest::keyClicks(control, "7A");
                } else if (qobject_cast<QAbstractButton*>(control)) {
                    QTest::mouseClick(control, Qt::LeftButton);
                    QTest::keyClick(control, Qt::Key_Space);
                }
            }
        }
        for (QAction* command : {form->Undo, form->Redo, form->NewFile, form->OpenFile, form->OpenBackup,
                                 form->LastFile1, form->LastFile2, form->ImportCsv, form->General}) {
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
            command->trigger();
        }
    }
};

TEST_P(ExchangeHoldsControlsTest, NoControlChangesTheImage) {
    const Exchange& exchange = GetParam();
    StartOnSimulator({}, exchange.simulator);
    form->show();
    // Something on every page to take input: a read fills the grids. A read during the exchange
    // must give the same image again.
    prompter.answers = {true};
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    const TIOBuffer before = Image();
    prompter.asked.clear();

    prompter.answers = exchange.answers;
    (form.get()->*exchange.command)->trigger();
    ASSERT_TRUE(form->Session().ExchangeRunning());
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [this] { CloseWhatOpens(); });
    watch.start(50);
    TryEveryControl();
    ASSERT_TRUE(form->Session().ExchangeRunning()) << "the exchange ended before every control was tried";
    ASSERT_TRUE(RunUntil([&] { return !form->Session().ExchangeRunning(); }));
    ASSERT_TRUE(RunUntil([&] { return prompter.asked.size() >= static_cast<size_t>(exchange.asked.size()); }));

    EXPECT_EQ(prompter.Kinds(), exchange.asked);
    EXPECT_TRUE(WithoutStamps(Image()) == WithoutStamps(before));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExchangeHoldsControlsTest,
    ::testing::Values(Exchange{"Read", &TMainForm::ReadZL, {}, {true, false}, {"okcancel", "confirm"}},
                      Exchange{"ProgramWithBackupAndCheck", &TMainForm::WriteZL, {}, {true, false},
                               {"okcancel", "confirm"}},
                      Exchange{"Verify", &TMainForm::VerifyZL, {}, {}, {"information"}},
                      Exchange{"SetClock", &TMainForm::TimeZL, {"--delay", "600"}, {true}, {"clock"}}),
    [](const ::testing::TestParamInfo<Exchange>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wex::testing
#endif
