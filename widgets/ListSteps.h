#pragma once
// Whether a list's last choice came from stepping through it closed (the arrow, page, Home and End
// keys, the wheel) rather than from picking an item of its open list. A run of steps is one undo
// step, as a run of spin clicks is.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

namespace wex {

class ListSteps : public QObject {
public:
    explicit ListSteps(QComboBox* list) : QObject(list) { list->installEventFilter(this); }

    bool Stepped() const { return stepped_; }

protected:
    // The open list takes the keys itself, so a key the closed list gets moves its choice or opens it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) stepped_ = true;
        if (event->type() == QEvent::MouseButtonPress) stepped_ = false;
        if (event->type() == QEvent::KeyPress) stepped_ = IsStep(static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    static bool IsStep(const QKeyEvent* key) {
        if (key->modifiers() & Qt::AltModifier) return false;  // Alt+Down opens the list
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: return false;
        }
    }

    bool stepped_ = false;
};

}  // namespace wex
