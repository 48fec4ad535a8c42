#include "session/UndoHistory.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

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

// The bytes a run of steps changed, each as it was first and last.
struct Touched {
    ImageBytes before{}, after{};
    std::array<bool, kImageSize> seen{};

    void Take(const RecordDelta& delta) {
        for (const RecordDelta::Run& run : delta.runs) {
            for (std::size_t i = 0; i < run.after.size(); ++i) {
                const std::size_t at = run.offset + i;
                if (!seen[at]) before[at] = static_cast<std::uint8_t>(run.before[i]);
                after[at] = static_cast<std::uint8_t>(run.after[i]);
                seen[at] = true;
            }
        }
    }
};

std::string Slice(const ImageBytes& record, std::size_t from, std::size_t to) {
    return std::string(reinterpret_cast<const char*>(record.data()) + from, to - from);
}

// The runs of positions where `before` and `after` differ, within `seen` where given.
RecordDelta Runs(const ImageBytes& before, const ImageBytes& after, const std::array<bool, kImageSize>* seen) {
    RecordDelta delta;
    const auto differs = [&](std::size_t at) { return (!seen || (*seen)[at]) && before[at] != after[at]; };
    for (std::size_t at = 0; at < kImageSize;) {
        if (!differs(at)) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < kImageSize && differs(end)) ++end;
        delta.runs.push_back({at, Slice(before, at, end), Slice(after, at, end)});
        at = end;
    }
    return delta;
}

void Put(ImageBytes& record, std::size_t offset, const std::string& bytes) {
    std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The settings the settings dialog changes, apart from the interface language (another language
// starts a fresh history): the controller type, the numbers of transmitters and relay units, the
// report's header lines, the date format and the steps around a programming.
void CopyDialogSettings(const ProgramSettings& from, ProgramSettings& to) {
    to.Str = from.Str;
    to.DatUS = from.DatUS;
    to.TypeZL = from.TypeZL;
    to.TXs = from.TXs;
    to.Slaves = from.Slaves;
    to.BackupBeforeProgramming = from.BackupBeforeProgramming;
    to.CheckAfterProgramming = from.CheckAfterProgramming;
}

bool SameDialogSettings(const ProgramSettings& a, const ProgramSettings& b) {
    ProgramSettings merged = a;
    CopyDialogSettings(b, merged);
    return merged == a;
}

}  // namespace

RecordDelta RecordDelta::Between(const ImageBytes& from, const ImageBytes& to) { return Runs(from, to, nullptr); }

void RecordDelta::Undo(ImageBytes& record) const {
    for (const Run& run : runs) Put(record, run.offset, run.before);
}

void RecordDelta::Redo(ImageBytes& record) const {
    for (const Run& run : runs) Put(record, run.offset, run.after);
}

RecordDelta RecordDelta::Then(const RecordDelta& next) const {
    Touched touched;
    touched.Take(*this);
    touched.Take(next);
    return Runs(touched.before, touched.after, &touched.seen);
}

std::size_t RecordDelta::Bytes() const {
    std::size_t bytes = 0;
    for (const Run& run : runs) bytes += sizeof run + run.before.size() + run.after.size();
    return bytes;
}

// One change: the bytes it changed, and the dialog's settings before and after it when it is the
// settings dialog's step. It is pushed after the change was made, so its first redo has nothing
// to do.
class ImageStep : public QUndoCommand {
public:
    using Settings = std::unique_ptr<std::pair<ProgramSettings, ProgramSettings>>;  // only the dialog's step

    ImageStep(UndoHistory& history, const std::string& caption, Merge merge, RecordDelta delta, Settings settings)
        : QUndoCommand(QString::fromStdString(caption)),
          history_(history),
          delta_(std::move(delta)),
          settings_(std::move(settings)),
          merge_(merge) {}

    std::size_t Bytes() const { return sizeof *this + delta_.Bytes() + (settings_ ? sizeof *settings_ : 0); }

    void undo() override {
        history_.Restore([this](ImageBytes& record) { delta_.Undo(record); }, settings_ ? &settings_->first : nullptr);
    }
    void redo() override {
        if (recorded_)
            history_.Restore([this](ImageBytes& record) { delta_.Redo(record); },
                             settings_ ? &settings_->second : nullptr);
        recorded_ = true;
    }
    int id() const override { return merge_ == Merge::WithPrevious ? kRunOfClicks : -1; }

    // Clicks back to where the run began leave no step at all.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const ImageStep*>(other);
        if (next->text() != text()) return false;
        delta_ = delta_.Then(next->delta_);
        setObsolete(delta_.Empty());
        return true;
    }

private:
    UndoHistory& history_;
    RecordDelta delta_;
    Settings settings_;
    Merge merge_;
    bool recorded_ = false;
};

UndoHistory::UndoHistory(Configuration& config, ProgramSettings& settings, std::function<void()> redisplay,
                         QObject* parent)
    : QObject(parent),
      config_(config),
      settings_(settings),
      redisplay_(std::move(redisplay)),
      stack_(new QUndoStack(this)),
      undo_(new QAction(this)),
      redo_(new QAction(this)),
      tip_(EncodeImage(config.image)) {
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

UndoHistory::~UndoHistory() { config_.SetListener({}); }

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
    TIOBuffer expected = DecodeImage(tip_);
    KeepStamps(config_.image, expected);
    return EncodeImage(expected) == EncodeImage(config_.image);
}

std::size_t UndoHistory::Bytes() const {
    std::size_t bytes = 0;
    for (int i = 0; i < stack_->count(); ++i) bytes += static_cast<const ImageStep*>(stack_->command(i))->Bytes();
    return bytes;
}

// A redraw after an undo must not turn into a step of its own.
void UndoHistory::Record(const ConfigChange& change) {
    if (restoring_) return;
    tip_ = EncodeImage(change.after);
    Push(change.caption, change.merge, RecordDelta::Between(EncodeImage(change.before), tip_));
}

void UndoHistory::Push(const std::string& caption, Merge merge, RecordDelta delta) {
    stack_->push(new ImageStep(*this, caption, merge, std::move(delta), std::move(settingsStep_)));
}

// The adjustment goes through Configuration::Change, which makes the step when the image
// changed; settings changed alone make one with no bytes.
void UndoHistory::SettingsChanged(const ProgramSettings& before, const std::string& caption,
                                  const std::function<void()>& adjust) {
    settingsStep_ = std::make_unique<std::pair<ProgramSettings, ProgramSettings>>(before, settings_);
    adjust();
    if (settingsStep_ && !SameDialogSettings(before, settings_)) Push(caption, Merge::No, {});
    settingsStep_.reset();
}

// The image is put back directly, never through Configuration::Change.
void UndoHistory::Restore(const std::function<void(ImageBytes&)>& step, const ProgramSettings* settings) {
    if (settings) CopyDialogSettings(*settings, settings_);
    ImageBytes record = EncodeImage(config_.image);
    step(record);
    TIOBuffer restored = DecodeImage(record);
    KeepStamps(config_.image, restored);
    config_.image = restored;
    restoring_ = true;
    redisplay_();
    restoring_ = false;
    tip_ = EncodeImage(config_.image);
}

void UndoHistory::ShowCaptions() {
    const lang::UndoTexts& texts = lang::UndoMenu(lang_);
    undo_->setText(ItemText(texts.UndoStep, texts.Undo, stack_->undoText()));
    redo_->setText(ItemText(texts.RedoStep, texts.Redo, stack_->redoText()));
    undo_->setEnabled(!held_ && stack_->canUndo());
    redo_->setEnabled(!held_ && stack_->canRedo());
}

}  // namespace wex
