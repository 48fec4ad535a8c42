#include "model/Configuration.h"

namespace wex {

bool Configuration::Change(std::string caption, const std::function<void(TIOBuffer&)>& edit, Merge merge) {
    ConfigChange step{std::move(caption), image, {}, merge};
    edit(image);
    ApplyRules();
    // Compared as stored bytes: a NaN night time is no change, and string filler is one.
    if (EncodeImage(image) == EncodeImage(step.before)) return false;
    step.after = image;
    if (listener_) listener_(step);
    return true;
}

}  // namespace wex
