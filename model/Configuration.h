#pragma once
// The one configuration image of the program, the snapshot that decides whether it is modified, and
// the one entry point through which every change a user makes reaches the image.
#include <functional>
#include <string>

#include "model/IOBuffer.h"

namespace wex {

// Whether a change continues the previous one of the same caption, as the clicks of one spin box
// do: the history then keeps them as one step.
enum class Merge : bool { No, WithPrevious };

// One change a user made: what it is called in the interface language, and the whole image before
// and after it (under 10 kB each), so that undoing it needs no inverse of its own.
struct ConfigChange {
    std::string caption;
    TIOBuffer before;
    TIOBuffer after;
    Merge merge = Merge::No;
};

class Configuration {
public:
    TIOBuffer image;
    TIOBuffer snapshot;

    void TakeSnapshot() { snapshot = image; }
    bool IsModified() const { return wex::IsModified(image, snapshot); }
    // New configuration: defaults adjusted by the rules, then a fresh snapshot, so that a fresh
    // image counts as unmodified whatever the rules change in the defaults.
    void Renew(int uiLanguage) {
        image.ResetImage(uiLanguage);
        ApplyRules();
        TakeSnapshot();
    }

    // The rules by which the window adjusts the image to what it can show (a Zorvalink 3 has no
    // four-character room numbers, ...). They run after every change, so their effect belongs to
    // the step that caused it, and before every redraw, for images that arrived from a file or the
    // controller.
    void SetRules(std::function<void(TIOBuffer&)> rules) { rules_ = std::move(rules); }
    void ApplyRules() {
        if (rules_) rules_(image);
    }

    // Told of every change that altered the image (the undo history listens here).
    void SetListener(std::function<void(const ConfigChange&)> listener) { listener_ = std::move(listener); }

    // A change a user makes: `edit` changes the image, then the rules run. When the image differs
    // from before, the listener is told of the step `caption`. Returns whether anything changed.
    bool Change(std::string caption, const std::function<void(TIOBuffer&)>& edit, Merge merge = Merge::No);

private:
    std::function<void(TIOBuffer&)> rules_;
    std::function<void(const ConfigChange&)> listener_;
};

}  // namespace wex
