#pragma once
// The keys of a table grid whose rows are edited in a dialog: Enter and F2 edit the current row,
// Insert starts a new entry, Delete asks to delete the current one. Tab and Shift+Tab leave the
// grid for the controls before and after it instead of wandering from cell to cell.
#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <functional>

namespace wex {

class GridKeys : public QObject {
public:
    struct Actions {
        std::function<void()> edit;
        std::function<void()> insert;
        std::function<void()> remove;
    };

    GridKeys(QAbstractItemView* grid, Actions actions) : QObject(grid), grid_(grid), actions_(std::move(actions)) {
        grid->setTabKeyNavigation(false);
        grid->installEventFilter(this);
    }

protected:
    // A grid held back (a page disabled while an exchange runs) takes no keys: the filter sees them first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !grid_->isEnabled()) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        const std::function<void()>* action = ActionFor(key->key());
        if (!action || !*action) return false;
        (*action)();
        return true;
    }

private:
    const std::function<void()>* ActionFor(int key) const {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2: return &actions_.edit;
        case Qt::Key_Insert: return &actions_.insert;
        case Qt::Key_Delete: return &actions_.remove;
        default: return nullptr;
        }
    }

    QAbstractItemView* grid_;
    Actions actions_;
};

}  // namespace wex
