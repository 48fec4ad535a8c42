#pragma once
// The undo history of the configuration: every change a user makes, kept as the whole image before
// and after it. Undo and redo put a whole image back and redraw the window, so no control needs an
// inverse of its own. "Modified" stays the comparison with the snapshot.
#include <QObject>
#include <functional>
#include <optional>

#include "model/Configuration.h"

class QAction;
class QUndoStack;

namespace wex {

class ImageStep;

class UndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kLimit = 200;

    // Records every change of `config`; `redisplay` redraws the window after an undo or a redo.
    // `typeZL` is the controller type of the settings, which a step of the settings may switch.
    UndoHistory(Configuration& config, int& typeZL, std::function<void()> redisplay, QObject* parent);

    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    // Captions in `lang`; another language than before starts a fresh history.
    void ApplyLanguage(int lang);
    // A fresh history (New, Open, Read, another interface language).
    void Clear();
    // The image was saved: a later run of clicks does not merge into the steps before the save,
    // so undoing still stops at the saved state.
    void MarkSaved();
    // The step `step` makes follows a switch of the controller type from `from` to the present
    // one: undoing it puts `from` back with the image, so that the pages show it as before.
    void SwitchType(int from, const std::function<void()>& step);
    // While a read or a programming runs the image is being filled or sent: nothing is taken back.
    void Hold(bool held);
    // Whether undoing would start from the image as it is: no change went past the history.
    bool LeadsToTheImage() const;

private:
    friend class ImageStep;
    void Record(const ConfigChange& change);
    void Restore(const TIOBuffer& image, int typeZL);
    void ShowCaptions();

    Configuration& config_;
    int& typeZL_;
    std::optional<int> switchedFrom_;
    std::function<void()> redisplay_;
    QUndoStack* stack_;
    QAction* undo_;
    QAction* redo_;
    int lang_ = 0;
    bool restoring_ = false;
    bool held_ = false;
};

}  // namespace wex
