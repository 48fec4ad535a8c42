#pragma once
// Shared by the dialog tests: one application object for the whole test program, typing into a
// widget, and answering a modal dialog from inside its own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace wex::qttest {

// Tests of every file share the one QApplication; it lives until the program ends.
inline void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
};

// Sends the characters as key presses, as if typed.
// The letter that the first single '&' of a caption marks, lower-cased; none when it has none.
inline QChar Mnemonic(const QString& text) {
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2))
        if (text[at + 1] != '&') return text[at + 1].toLower();
    return {};
}

// Shows `window` as the active one, as the keys of the user reach it.
inline void ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

// Closes and reports a modal window that opens unasked while an answer runs (a question of the
// dialog's own, a message box), so that the fault fails the test instead of hanging it.
inline constexpr int kUnaskedModalMs = 1000;

// A message box with yes/no buttons ignores close(); reject() ends any dialog.
inline void CloseModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

inline void CloseUnaskedModal(QObject* answering, const QWidget* answered) {
    QTimer::singleShot(kUnaskedModalMs, answering, [answered] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered) return;
        ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << " \""
                      << modal->windowTitle().toStdString() << '"';
        CloseModal(modal);
    });
}

// Schedules `answer` for the modal dialog of type Dialog that the next call opens; the answer must
// close it. A different modal window, or one the answer leaves open, is closed and reported.
// The answer is dropped when `context` is destroyed first.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> answer, QObject* context = QCoreApplication::instance()) {
    QTimer::singleShot(0, context, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected modal dialog " << Dialog::staticMetaObject.className();
            if (modal) CloseModal(modal);
            return;
        }
        const QPointer<Dialog> open(dialog);
        {
            QObject answering;
            CloseUnaskedModal(&answering, dialog);
            answer(*dialog);
        }
        if (open && open->isVisible()) {
            ADD_FAILURE() << "the answer left " << Dialog::staticMetaObject.className() << " open";
            CloseModal(open);
        }
    });
}

}  // namespace wex::qttest
