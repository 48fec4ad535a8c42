#pragma once
// The one configuration image of the program and the snapshot that decides whether it is modified.
#include "model/IOBuffer.h"

namespace wex {

struct Configuration {
    TIOBuffer image;
    TIOBuffer snapshot;

    void TakeSnapshot() { snapshot = image; }
    bool IsModified() const { return wex::IsModified(image, snapshot); }
    // New configuration: defaults, then a fresh snapshot.
    void Renew(int uiLanguage) {
        image.ResetImage(uiLanguage);
        TakeSnapshot();
    }
};

}  // namespace wex
