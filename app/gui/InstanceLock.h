#pragma once
// The mark of the running copy of the program, one per instance name (InstanceName): a named
// mutex on Windows, elsewhere a lock file in the user's runtime folder. A mark left by a copy that
// crashed is taken over.
#include <QString>
#include <memory>

namespace wex {

class InstanceLock {
public:
    // Takes the mark of `instanceName` when no other copy holds it.
    explicit InstanceLock(const QString& instanceName);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another copy holds the mark, or it could not be made.
    bool Held() const;

private:
    struct Mark;
    std::unique_ptr<Mark> mark_;
};

}  // namespace wex
