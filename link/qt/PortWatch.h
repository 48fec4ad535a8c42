#pragma once
// Bringing the chosen port back: a port that went away (a USB adapter pulled out), is not there
// yet, or is held by another program is tried again every few seconds, quietly, until it opens or
// another port is chosen. It also tells what a failed open means.
#include <QSerialPort>
#include <QTimer>
#include <functional>
#include <string>

#include "link/port/OpenFailure.h"

namespace wex {

inline constexpr int kPortRetryMs = 3000;

// Why `port` did not open `device`.
OpenFailure DescribeOpenFailure(const QSerialPort& port, const QString& device);

// A read that fails on an open port means it has gone: a terminal hung up, a device pulled out.
constexpr bool PortGone(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
}

class PortWatch {
public:
    // `retry` tries to open the port again.
    explicit PortWatch(std::function<void()> retry, int intervalMs = kPortRetryMs);

    // Starts trying after a failure that may pass; a refused port is left alone.
    void After(const OpenFailure& failure);
    void Stop() { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace wex
