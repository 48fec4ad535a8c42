#include "app/gui/InstanceLock.h"

#ifdef Q_OS_WIN
#include "model/InstanceMutex.h"
#include "model/InstanceName.h"
#else
#include <QLockFile>

#include "ui/window/InstanceChannel.h"
#endif

namespace wex {

#ifdef Q_OS_WIN
struct InstanceLock::Mark {
    explicit Mark(const QString& name) : mutex(InstanceMutexName(name.toStdString())), held(mutex.Held()) {}
    InstanceMutex mutex;
    bool held;
};
#else
struct InstanceLock::Mark {
    explicit Mark(const QString& name) : file(InstanceLockPath(name)) {
        file.setStaleLockTime(0);  // only a lock whose process has died is stale, however old
        held = file.tryLock();
    }
    QLockFile file;
    bool held = false;
};
#endif

InstanceLock::InstanceLock(const QString& instanceName) : mark_(std::make_unique<Mark>(instanceName)) {}
InstanceLock::~InstanceLock() = default;

bool InstanceLock::Held() const { return mark_->held; }

}  // namespace wex
