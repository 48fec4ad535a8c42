#pragma once
// The keys of Undo and Redo in the main window: they take back the user's steps even where an
// edit field has the focus, which would otherwise take them for its own text.
#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace wex {

class UndoKeys : public QObject {
public:
    UndoKeys(QWidget& window, QList<QAction*> actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QList<QAction*> actions_;
};

}  // namespace wex
