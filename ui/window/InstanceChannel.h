#pragma once
// One copy of the program per settings folder: the lock that a second start finds taken, and the
// channel by which that second start hands its file to the running window before it ends. The channel is a
// local socket only the same user can reach; what travels on it is one path and nothing else.
#include <QObject>
#include <QString>
#include <optional>

class QByteArray;
class QLocalServer;

namespace wex {

// `program` is the running copy's name (InstanceName).
QString InstanceLockPath(const QString& program);
QString InstanceChannelName(const QString& program);

// A path as it may arrive: an absolute path in valid UTF-8 of at most kMaxPathBytes. Whether it
// names a file that can be read, the window tells when it opens it.
inline constexpr qsizetype kMaxPathBytes = 4096;
std::optional<QString> CheckedPath(const QByteArray& bytes);

// In the running program: each hand-over becomes one Activated.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    // Takes over the name from a run that crashed; only the holder of the lock may call this.
    bool Listen(const QString& name);

signals:
    // `path` is a checked file to open, or empty: only bring the window forward.
    void Activated(const QString& path);

private:
    void Accept();

    QLocalServer* server_;
};

// In a second start: hands `path` (empty for none) to the running program. False when none
// took it within a short wait.
bool HandOver(const QString& name, const QString& path);

}  // namespace wex
