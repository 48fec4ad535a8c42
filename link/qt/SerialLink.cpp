#include "link/qt/SerialLink.h"

namespace wex {
namespace {

constexpr qint64 kBufferSize = 4096;
constexpr int kDrainMs = 1000;  // what is still queued when the port closes, e.g. the end datagram 25

}  // namespace

SerialLink::SerialLink(Configuration& config, ProgramSettings& settings, LinkView& view, Clock clock)
    : settings_(settings), view_(view), engine_(config, settings, *this, view, std::move(clock)),
      watch_([this] { Reopen(); }) {
    ConfigureLine();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SerialLink::CablePortTriggerTimer);
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::CablePortTriggerAvail);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::PortError);
    OpenPort();
    engine_.ShowLinkStatus(PanelEvent::Refresh);
}

// 9600 baud 8N1 without flow control. Qt keeps no bound on its output queue; the input side is
// bounded like the port's own buffer.
void SerialLink::ConfigureLine() {
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(kBufferSize);
}

bool SerialLink::OpenPort() { return Open(false); }

bool SerialLink::Open(bool again) {
    watch_.Stop();
    if (settings_.CablePort < 1 || settings_.CablePort > 4) return false;
    const QString device = QString::fromStdString(ComDeviceName(settings_, settings_.CablePort));
    port_.setPortName(device);
    if (!port_.open(QIODevice::ReadWrite)) return OpenFailed(device, again);
    // A pseudo-terminal or a three-wire adapter has no modem lines; the link works without them.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clearError();
    engine_.PortOpened();
    return true;
}

bool SerialLink::OpenFailed(const QString& device, bool again) {
    const OpenFailure failure = DescribeOpenFailure(port_, device);
    port_.clearError();
    TellOpenFailure(failure, engine_, view_, again);
    watch_.After(failure);
    return false;
}

void SerialLink::Reopen() {
    if (engine_.PortOpen()) return;
    if (!Open(true)) engine_.ShowLinkStatus(PanelEvent::Refresh);
    emit LinkEvent();
}

void SerialLink::ClosePort() {
    watch_.Stop();
    Close(true);
}

// While the last bytes drain, the port still reads what arrives; the engine has done with the port
// and must not see it, or an error it already reported would come again.
void SerialLink::Close(bool drain) {
    timer_.stop();
    if (port_.isOpen()) {
        closing_ = true;
        if (drain && port_.bytesToWrite() > 0) port_.waitForBytesWritten(kDrainMs);
        port_.close();
        closing_ = false;
    }
    engine_.PortClosed();
}

void SerialLink::SelectPort(int n) {
    settings_.CablePort = n;
    if (engine_.PortOpen()) ClosePort();
    engine_.SetPortTrouble(PortTrouble::NotResponding);
    OpenPort();  // which stops trying the port chosen before
    engine_.ShowLinkStatus(PanelEvent::Refresh);
}

void SerialLink::Write(std::span<const std::uint8_t> bytes) {
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void SerialLink::DiscardInput() { port_.clear(QSerialPort::Input); }

void SerialLink::StartTimer(int ticks) { timer_.start(ticks * kTickMs); }

void SerialLink::CablePortTriggerAvail() {
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty() || closing_) return;
    engine_.BytesArrived({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    emit LinkEvent();
}

void SerialLink::CablePortTriggerTimer() {
    engine_.TimerExpired();
    emit LinkEvent();
}

// A device that goes away while open (an unplugged adapter, a simulator that ended) cannot be used
// any more: the port is closed, the panel says so, and it is tried again until it comes back. The
// error may come out of a call of the engine (discarding input, writing), which must first return;
// until then the failing reads may repeat. What was still queued is dropped, since writing it would
// only fail again; a drain that fails this way is the close under way.
void SerialLink::PortError(QSerialPort::SerialPortError error) {
    if (!PortGone(error) || closing_ || lossPending_ || !engine_.PortOpen()) return;
    lossPending_ = true;
    QTimer::singleShot(0, this, &SerialLink::PortLost);
}

void SerialLink::PortLost() {
    lossPending_ = false;
    if (!engine_.PortOpen()) return;  // closed meanwhile
    engine_.SetPortTrouble(PortTrouble::Disconnected);
    Close(false);
    watch_.After({OpenFailure::Kind::NotThere, {}, {}});
    emit LinkEvent();
}

}  // namespace wex
