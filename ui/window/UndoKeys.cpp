#include "ui/window/UndoKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace wex {

UndoKeys::UndoKeys(QWidget& window, QList<QAction*> actions)
    : QObject(&window), window_(window), actions_(std::move(actions)) {
    QCoreApplication::instance()->installEventFilter(this);
}

// An edit field claims Ctrl+Z through the shortcut override; unclaimed, the key reaches the action.
bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : actions_) {
        if (action->shortcuts().contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return false;
}

}  // namespace wex
