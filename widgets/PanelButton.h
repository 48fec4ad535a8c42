#pragma once
// A panel that opens something when clicked also takes the focus and answers Enter and Space like
// a button, shows the pointing hand and a tooltip, and draws its frame raised while it has the focus.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace wex {

class PanelButton : public QObject {
public:
    PanelButton(QLabel* panel, std::function<void()> open) : QObject(panel), panel_(panel), open_(std::move(open)) {
        panel->setFocusPolicy(Qt::StrongFocus);
        panel->setCursor(Qt::PointingHandCursor);
        panel->installEventFilter(this);
    }

protected:
    // A panel held back (its page disabled) opens nothing: the filter sees the events first.
    bool eventFilter(QObject*, QEvent* event) override {
        if (!panel_->isEnabled()) return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) open_();
            return false;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
            open_();
            return true;
        }
        case QEvent::FocusIn: panel_->setFrameShadow(QFrame::Raised); return false;
        case QEvent::FocusOut: panel_->setFrameShadow(QFrame::Sunken); return false;
        default: return false;
        }
    }

private:
    QLabel* panel_;
    std::function<void()> open_;
};

}  // namespace wex
