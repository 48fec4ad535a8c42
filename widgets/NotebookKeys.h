#pragma once
// The keys of a notebook, wherever the focus is in its window: Ctrl+Tab and Ctrl+PgDown show the
// next page, Ctrl+Shift+Tab and Ctrl+PgUp the previous one, round from the last to the first. A
// list, a spin box or a grid with the focus would otherwise take them for its own keys and step
// its value, or swallow them.
#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace wex {

class NotebookKeys : public QObject {
public:
    explicit NotebookKeys(QTabWidget* notebook) : QObject(notebook), notebook_(notebook) {
        const struct {
            QKeyCombination key;
            int step;
        } keys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                    {Qt::CTRL | Qt::Key_PageDown, 1},
                    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                    {Qt::CTRL | Qt::Key_PageUp, -1}};
        for (const auto& [key, step] : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), notebook, nullptr, nullptr, Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, step = step] { Step(step); });
        }
    }

private:
    // A page whose tab is disabled is passed over, as the notebook itself does.
    void Step(int step) {
        const int count = notebook_->count();
        for (int index = notebook_->currentIndex(), tried = 0; tried < count; ++tried) {
            index = (index + step + count) % count;
            if (notebook_->isTabEnabled(index)) {
                notebook_->setCurrentIndex(index);
                return;
            }
        }
    }

    QTabWidget* notebook_;
};

}  // namespace wex
