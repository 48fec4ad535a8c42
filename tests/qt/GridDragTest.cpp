// A row dragged by its number in the transmitter grid: the grid scrolls while the row is held
// beyond its edge, and stays where it is once the row is dropped.
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "tests/qt/MainFormFixture.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

TEST_F(MainFormTest, DroppedRowLeavesTheGridWhereItWasAndHoldingItBeyondTheEdgeScrolls) {
    Start();
    for (int k = 1; k <= 300; ++k) Image().Transmitter(k).IDCode = static_cast<std::int16_t>(k);
    form->MainTabs->setCurrentIndex(TabOf(form->TransmittersSheet()));
    qttest::ShowActive(form.get());
    form->DisplayConfiguration();
    TableGrid* grid = form->TransmittersSheet()->TXGrid;
    QScrollBar* scroll = grid->verticalScrollBar();
    scroll->setValue(200);  // row 201 at the top

    // The pointer as the user moves it: the cursor and the events at the same place.
    QWidget* numbers = grid->verticalHeader()->viewport();
    const auto mouse = [numbers](QEvent::Type type, int y, Qt::MouseButtons buttons) {
        const QPoint at(20, y);
        QCursor::setPos(numbers->mapToGlobal(at));
        QMouseEvent event(type, QPointF(at), QPointF(numbers->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(numbers, &event);
    };
    // Held beyond the top edge, the grid scrolls towards row 1; once let go it stops there.
    mouse(QEvent::MouseButtonPress, 30, Qt::LeftButton);
    mouse(QEvent::MouseMove, 20, Qt::LeftButton);
    mouse(QEvent::MouseMove, 2, Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_LT(scroll->value(), 200);
    mouse(QEvent::MouseMove, 60, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 60, Qt::NoButton);
    const int released = scroll->value();
    QTest::qWait(600);
    EXPECT_EQ(scroll->value(), released);

    // A row dropped further down lies where it was dropped, in view, and the grid keeps still.
    const int top = grid->rowAt(0) + 1;
    mouse(QEvent::MouseButtonPress, 30, Qt::LeftButton);  // the number of the second row in view
    mouse(QEvent::MouseMove, 50, Qt::LeftButton);
    mouse(QEvent::MouseMove, 110, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 110, Qt::NoButton);
    const int dropped = scroll->value();
    QTest::qWait(600);
    EXPECT_EQ(scroll->value(), dropped);
    EXPECT_EQ(grid->rowAt(0) + 1, top);
    EXPECT_EQ(Image().Transmitter(grid->rowAt(110) + 1).IDCode, top + 1);
}

}  // namespace
}  // namespace wex::testing
