#include "session/UndoHistory.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>

#include "lang/WexlangUndo.h"

namespace wex {
namespace {

constexpr int kRunOfClicks = 1;  // the id of steps that merge with the previous one of their caption

// The file's and the controller's records, not the user's: an undo keeps them as they are now.
void KeepStamps(const TIOBuffer& now, TIOBuffer& restored) {
    restored.FileVersion = now.FileVersion;
    restored.ModificationDate = now.ModificationDate;
    restored.ModificationTime = now.ModificationTime;
    restored.ProgrammingDate = now.ProgrammingDate;
    restored.ProgrammingTime = now.ProgrammingTime;
}

// The caption names the step; a '&' in it is no mnemonic.
QString ItemText(const char* withStep, const char* bare, const QString& step) {
    if (step.isEmpty()) return bare;
    return QString(withStep).arg(QString(step).replace('&', "&&"));
}

}  // namespace

// One change: a whole image before and after it. It is pushed after the change was made, so its
// first redo has nothing to do.
class ImageStep : public QUndoCommand {
public:
    ImageStep(UndoHistory& history, const ConfigChange& change, int typeBefore, int typeAfter)
        : QUndoCommand(QString::fromStdString(change.caption)),
          history_(history),
          change_(change),
          typeBefore_(typeBefore),
          typeAfter_(typeAfter) {}

    const TIOBuffer& Before() const { return change_.before; }
    const TIOBuffer& After() const { return change_.after; }

    void undo() override { history_.Restore(change_.before, typeBefore_); }
    void redo() override {
        if (recorded_) history_.Restore(change_.after, typeAfter_);
        recorded_ = true;
    }
    int id() const override { return change_.merge == Merge::WithPrevious ? kRunOfClicks : -1; }

    // Clicks back to where the run began leave no step at all.
    bool mergeWith(const QUndoCommand* other) override {
        const ConfigChange& next = static_cast<const ImageStep*>(other)->change_;
        if (next.caption != change_.caption) return false;
        change_.after = next.after;
        setObsolete(EncodeImage(change_.after) == EncodeImage(change_.before));
        return true;
    }

private:
    UndoHistory& history_;
    ConfigChange change_;
    int typeBefore_;  // the controller type before and after the step
    int typeAfter_;
    bool recorded_ = false;
};

UndoHistory::UndoHistory(Configuration& config, int& typeZL, std::function<void()> redisplay, QObject* parent)
    : QObject(parent),
      config_(config),
      typeZL_(typeZL),
      redisplay_(std::move(redisplay)),
      stack_(new QUndoStack(this)),
      undo_(new QAction(this)),
      redo_(new QAction(this)) {
    stack_->setUndoLimit(kLimit);
    undo_->setObjectName("Undo");
    redo_->setObjectName("Redo");
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(undo_, &QAction::triggered, stack_, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, stack_, &QUndoStack::redo);
    connect(stack_, &QUndoStack::indexChanged, this, &UndoHistory::ShowCaptions);
    config_.SetListener([this](const ConfigChange& change) { Record(change); });
    ShowCaptions();
}

// The steps carry captions in the language they were made in, so another language starts afresh.
void UndoHistory::ApplyLanguage(int lang) {
    if (lang != lang_) stack_->clear();
    lang_ = lang;
    ShowCaptions();
}

void UndoHistory::Clear() {
    stack_->clear();
    ShowCaptions();
}

void UndoHistory::MarkSaved() { stack_->setClean(); }

// A read fills the image outside the history: steps made meanwhile no longer lead to it.
void UndoHistory::Hold(bool held) {
    if (held == held_) return;
    held_ = held;
    if (!held && !LeadsToTheImage()) stack_->clear();
    ShowCaptions();
}

bool UndoHistory::LeadsToTheImage() const {
    if (stack_->count() == 0) return true;
    const int index = stack_->index();
    const auto* step = static_cast<const ImageStep*>(stack_->command(index > 0 ? index - 1 : 0));
    TIOBuffer expected = index > 0 ? step->After() : step->Before();
    KeepStamps(config_.image, expected);
    return EncodeImage(expected) == EncodeImage(config_.image);
}

// A redraw after an undo must not turn into a step of its own.
void UndoHistory::Record(const ConfigChange& change) {
    if (!restoring_) stack_->push(new ImageStep(*this, change, switchedFrom_.value_or(typeZL_), typeZL_));
}

// The image is put back directly, never through Configuration::Change.
void UndoHistory::SwitchType(int from, const std::function<void()>& step) {
    switchedFrom_ = from;
    step();
    switchedFrom_.reset();
}

// The image is put back under the controller type it had, which the display rules then keep.
void UndoHistory::Restore(const TIOBuffer& image, int typeZL) {
    typeZL_ = typeZL;
    TIOBuffer restored = image;
    KeepStamps(config_.image, restored);
    config_.image = restored;
    restoring_ = true;
    redisplay_();
    restoring_ = false;
}

void UndoHistory::ShowCaptions() {
    const lang::UndoTexts& texts = lang::UndoMenu(lang_);
    undo_->setText(ItemText(texts.UndoStep, texts.Undo, stack_->undoText()));
    redo_->setText(ItemText(texts.RedoStep, texts.Redo, stack_->redoText()));
    undo_->setEnabled(!held_ && stack_->canUndo());
    redo_->setEnabled(!held_ && stack_->canRedo());
}

}  // namespace wex
