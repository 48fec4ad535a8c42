#pragma once
// Windows only: the named mutex that marks the running copy of the program. The system releases
// it when its process ends, however it ends, so a crashed copy leaves nothing behind.
#include <string>

namespace wex {

class InstanceMutex {
public:
    // Creates the mutex `name` (UTF-8) and owns it; Held() is false when a mutex of that name
    // exists already or none could be made.
    explicit InstanceMutex(const std::string& name);
    ~InstanceMutex();
    InstanceMutex(const InstanceMutex&) = delete;
    InstanceMutex& operator=(const InstanceMutex&) = delete;

    bool Held() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
};

}  // namespace wex
