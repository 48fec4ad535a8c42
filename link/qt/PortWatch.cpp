#include "link/qt/PortWatch.h"

#include <QFile>

#include "link/port/PortHolder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace wex {
namespace {

// QSerialPort reports a port held by another program as PermissionError, on Linux (a lock file,
// EBUSY) as on Windows (access denied). On a POSIX system a device the user may not read and
// write is a matter of rights instead, which the serial layer's own words tell best.
bool MayUse([[maybe_unused]] const QString& device) {
#ifdef _WIN32
    return true;
#else
    return access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
#endif
}

}  // namespace

OpenFailure DescribeOpenFailure(const QSerialPort& port, const QString& device) {
    using Kind = OpenFailure::Kind;
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ResourceError:
    case QSerialPort::OpenError: return {Kind::NotThere, {}, {}};
    case QSerialPort::PermissionError: {
        std::string holder = PortHolder(device.toStdString());
        if (!holder.empty() || MayUse(device)) return {Kind::InUse, std::move(holder), {}};
        break;
    }
    default: break;
    }
    return {Kind::Refused, {}, port.errorString().toStdString()};
}

PortWatch::PortWatch(std::function<void()> retry, int intervalMs) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, std::move(retry));
}

void PortWatch::After(const OpenFailure& failure) {
    if (failure.kind == OpenFailure::Kind::Refused)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

}  // namespace wex
