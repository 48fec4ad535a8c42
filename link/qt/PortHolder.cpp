#include "link/qt/PortHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace wex {
namespace {

// Where serial programs keep their locks; Qt's own serial port takes the first it may write.
const char* const kLockFolders[] = {"/var/lock", "/run/lock", "/var/spool/locks", "/var/spool/uucp", "/etc/locks"};

// A lock is named after the device: "LCK..ttyUSB0" in the old UUCP way, or after its path below
// /dev with the slashes made underscores, as Qt names it ("LCK..pts_3", "LCK.._tmp_com1"). A link
// to the device is locked under either name of either path.
QStringList LockNames(const QString& device) {
    QStringList names;
    for (const QString& path : {device, QFileInfo(device).canonicalFilePath()}) {
        if (path.isEmpty()) continue;
        QString belowDev = path.startsWith("/dev/") ? path.mid(5) : path;
        names << "LCK.." + QFileInfo(path).fileName() << "LCK.." + belowDev.replace('/', '_');
    }
    names.removeDuplicates();
    return names;
}

bool Running(qint64 pid) { return QFileInfo::exists(QString("/proc/%1").arg(pid)); }

QString Described(qint64 pid, QString name) {
    QFile comm(QString("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly)) name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    return name.isEmpty() ? QString("PID %1").arg(pid) : QString("%1 (PID %2)").arg(name, QString::number(pid));
}

// A lock of a process that still runs: its number on the first line, and in Qt's locks the
// program's name on the second. A stale lock names nobody.
std::optional<QString> LockHolder(const QString& path) {
    QFile lock(path);
    if (!lock.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> lines = lock.read(4096).split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&number);
    if (!number || pid <= 0 || !Running(pid)) return std::nullopt;
    return Described(pid, QString::fromLocal8Bit(lines.value(1).trimmed()));
}

std::optional<QString> FromLockFiles(const QString& device) {
    QStringList folders;
    for (const char* folder : kLockFolders) folders << folder;
    folders << QDir::tempPath();
    for (const QString& folder : folders)
        for (const QString& name : LockNames(device))
            if (auto holder = LockHolder(folder + '/' + name)) return holder;
    return std::nullopt;
}

// A process with the device among its open files; the system shows only the user's own.
std::optional<QString> FromOpenFiles(const QString& device) {
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) return std::nullopt;
    for (const QString& process : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = process.toLongLong(&number);
        if (!number) continue;
        const QDir fds(QString("/proc/%1/fd").arg(pid));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == target) return Described(pid, {});
    }
    return std::nullopt;
}

}  // namespace

QString PortHolder(const QString& device) {
    if (auto holder = FromLockFiles(device)) return *holder;
    return FromOpenFiles(device).value_or(QString());
}

}  // namespace wex
