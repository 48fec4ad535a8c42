#include "ui/window/InstanceChannel.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#if defined(Q_OS_LINUX)
#include <sys/socket.h>
#include <unistd.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace wex {
namespace {

constexpr int kHandOverMs = 2000;  // a sender that does not finish by then is dropped
constexpr int kConnectAttempts = 10;  // the running program may still be starting
constexpr int kConnectPauseMs = 100;

QString RuntimeFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).absolutePath();
}

// The socket's folder and permissions keep other users out already; where the system tells who
// is on the other end, a sender of another user is refused as well.
bool SameUser(const QLocalSocket& socket) {
#if defined(Q_OS_LINUX)
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(static_cast<int>(socket.socketDescriptor()), &uid, &gid) == 0 && uid == geteuid();
#else
    static_cast<void>(socket);  // the pipe's access list admits the user alone
    return true;
#endif
}

// One sender: it writes the path and closes, within kHandOverMs and with at most a path's worth
// of bytes; a sender that breaks either rule is dropped without a word. Once the path has arrived
// its timer stops, and the path is handed on after the socket's handler has returned: what
// answers it may open a box, whose event loop must not run inside this handler.
class Incoming : public QObject {
public:
    Incoming(QLocalSocket* socket, InstanceServer& server) : QObject(&server), socket_(socket) {
        socket_->setParent(this);
        connect(socket_, &QLocalSocket::readyRead, this, &Incoming::Read);
        connect(socket_, &QLocalSocket::disconnected, this, [this, &server] {
            if (!Read()) return;
            drop_.stop();
            const QString path = CheckedPath(bytes_).value_or(QString());
            QTimer::singleShot(0, &server, [&server, path] { emit server.Activated(path); });
            deleteLater();
        });
        drop_.setSingleShot(true);
        connect(&drop_, &QTimer::timeout, this, &Incoming::Drop);
        drop_.start(kHandOverMs);
    }

private:
    bool Read() {
        bytes_.append(socket_->read(kMaxPathBytes + 1 - bytes_.size()));
        if (bytes_.size() <= kMaxPathBytes) return true;
        Drop();
        return false;
    }
    void Drop() {
        socket_->disconnect(this);
        socket_->abort();
        deleteLater();
    }

    QLocalSocket* socket_;
    QTimer drop_;
    QByteArray bytes_;
};

}  // namespace

QString InstanceLockPath(const QString& program) { return RuntimeFolder() + "/" + program; }

// The user's runtime folder is theirs alone. Where local sockets are named pipes, the name
// carries the user's own folder, so that users of one machine never share a channel.
QString InstanceChannelName(const QString& program) {
#if defined(Q_OS_UNIX)
    return RuntimeFolder() + "/" + program + ".socket";
#else
    const QByteArray home = QCryptographicHash::hash(QDir::homePath().toUtf8(), QCryptographicHash::Sha256);
    return program + "-" + QString::fromLatin1(home.toHex().left(16));
#endif
}

std::optional<QString> CheckedPath(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxPathBytes || bytes.contains('\0')) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8(bytes);
    if (utf8.hasError()) return std::nullopt;
    const QFileInfo file(path);
    if (!file.isAbsolute()) return std::nullopt;  // a file that cannot be read is told by its name
    return file.absoluteFilePath();
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

bool InstanceServer::Listen(const QString& name) {
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void InstanceServer::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (SameUser(*socket)) {
            new Incoming(socket, *this);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
}

bool HandOver(const QString& name, const QString& path) {
#if defined(Q_OS_WIN)
    AllowSetForegroundWindow(ASFW_ANY);  // the running window may then come to the front
#endif
    QLocalSocket socket;
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        socket.connectToServer(name);
        if (socket.waitForConnected(kConnectPauseMs)) break;
        QThread::msleep(kConnectPauseMs);
    }
    if (socket.state() != QLocalSocket::ConnectedState) return false;
    socket.write(path.toUtf8());
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(kHandOverMs);
}

}  // namespace wex
