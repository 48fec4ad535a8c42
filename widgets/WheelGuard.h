#pragma once
// The mouse wheel turns a list or a spin box only once the user has given it the focus (a click,
// Tab, its mnemonic): resting the pointer on one while scrolling changes nothing, and the wheel
// goes on to what lies below it. Installed once for the whole application.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace wex {

class WheelGuard : public QObject {
public:
    explicit WheelGuard(QObject* parent) : QObject(parent) { QApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* guarded = Guarded(watched);
        if (!guarded) return false;
        // The wheel would give the focus itself, just before it turns the control.
        if (event->type() == QEvent::Polish && guarded->focusPolicy() == Qt::WheelFocus)
            guarded->setFocusPolicy(Qt::StrongFocus);
        if (event->type() == QEvent::Wheel && !guarded->hasFocus()) {
            event->ignore();  // passed on to the parent
            return true;
        }
        return false;
    }

private:
    static QWidget* Guarded(QObject* object) {
        if (auto* list = qobject_cast<QComboBox*>(object)) return list;
        return qobject_cast<QAbstractSpinBox*>(object);
    }
};

}  // namespace wex
