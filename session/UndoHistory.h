#pragma once
// The undo history of the configuration: every change a user makes, kept as the bytes of the
// stored record it changed. Undo and redo put those bytes back and redraw the window, so no
// control needs an inverse of its own. "Modified" stays the comparison with the snapshot.
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Configuration.h"
#include "model/Settings.h"

class QAction;
class QUndoStack;

namespace wex {

class ImageStep;

// The bytes of the stored record one step changed, as they were before and after it: a step that
// touches one field keeps a few bytes, a read at most the record twice.
struct RecordDelta {
    struct Run {
        std::size_t offset = 0;
        std::string before;
        std::string after;
    };
    std::vector<Run> runs;

    static RecordDelta Between(const ImageBytes& from, const ImageBytes& to);
    void Undo(ImageBytes& record) const;
    void Redo(ImageBytes& record) const;
    RecordDelta Then(const RecordDelta& next) const;  // this step followed by `next`, as one
    bool Empty() const { return runs.empty(); }
    std::size_t Bytes() const;
};

class UndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kLimit = 200;

    // Records every change of `config`; `redisplay` redraws the window after an undo or a redo.
    // `settings` are the program settings, which only the settings dialog's own step changes.
    UndoHistory(Configuration& config, ProgramSettings& settings, std::function<void()> redisplay, QObject* parent);
    ~UndoHistory() override;

    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    // Captions in `lang`; another language than before starts a fresh history.
    void ApplyLanguage(int lang);
    // A fresh history (New, Open, Read, another interface language).
    void Clear();
    // The image was saved: a later run of clicks does not merge into the steps before the save,
    // so undoing still stops at the saved state.
    void MarkSaved();
    // The settings dialog was confirmed, its settings changed from `before` to the present ones:
    // `adjust` then fits the image to them. Any change of those settings or of the image is one
    // step `caption`, whose undo puts the settings and the image back together.
    void SettingsChanged(const ProgramSettings& before, const std::string& caption,
                         const std::function<void()>& adjust);
    // While a read or a programming runs the image is being filled or sent: nothing is taken back.
    void Hold(bool held);
    // Whether undoing would start from the image as it is: no change went past the history.
    bool LeadsToTheImage() const;
    // What the steps keep, in bytes of the stored record.
    std::size_t Bytes() const;

private:
    friend class ImageStep;
    void Record(const ConfigChange& change);
    void Push(const std::string& caption, Merge merge, RecordDelta delta);
    // Puts the image back as `step` leaves it; `settings` are put back with it when the step
    // changed them.
    void Restore(const std::function<void(ImageBytes&)>& step, const ProgramSettings* settings);
    void ShowCaptions();

    Configuration& config_;
    ProgramSettings& settings_;
    std::function<void()> redisplay_;
    QUndoStack* stack_;
    QAction* undo_;
    QAction* redo_;
    ImageBytes tip_;  // the stored record as the history left it, to tell a change made past it
    std::unique_ptr<std::pair<ProgramSettings, ProgramSettings>> settingsStep_;  // while the dialog's step is made
    int lang_ = 0;
    bool restoring_ = false;
    bool held_ = false;
};

}  // namespace wex
