#include <windows.h>

#include "model/InstanceMutex.h"
#include "model/WideText.h"

namespace wex {

InstanceMutex::InstanceMutex(const std::string& name) {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, Widen(CP_UTF8, name).c_str());
    if (mutex == nullptr) return;
    // The name was taken: this handle opens the other copy's mutex, which it does not own.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return;
    }
    handle_ = mutex;
}

InstanceMutex::~InstanceMutex() {
    if (handle_ == nullptr) return;
    ReleaseMutex(handle_);
    CloseHandle(handle_);
}

}  // namespace wex
