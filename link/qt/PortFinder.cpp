#include "link/qt/PortFinder.h"

#include <QSerialPortInfo>
#include <QStringList>
#include <algorithm>

#include "link/Protocol.h"

namespace wex {
namespace {

constexpr int kProgressMs = 100;  // how often the progress moves
constexpr std::size_t kTypeByte = 7;

// What a machine's port is opened and stored as: its COM name on Windows, its device path elsewhere.
QString DeviceOf(const QSerialPortInfo& info) {
#ifdef Q_OS_WIN
    return info.portName();
#else
    return info.systemLocation();
#endif
}

bool Names(const QSerialPortInfo& info, const QString& device) {
    return device == info.portName() || device == info.systemLocation();
}

PortEntry EntryOf(const QSerialPortInfo& info, int com) {
    return {com, DeviceOf(info), info.description(), info.manufacturer(), false, true};
}

}  // namespace

std::vector<PortEntry> ListPorts(const ProgramSettings& settings) {
    QList<QSerialPortInfo> machine = QSerialPortInfo::availablePorts();
    std::vector<PortEntry> ports;
    for (int n = 1; n <= 4; ++n) {
        const QString device = QString::fromStdString(ComDeviceName(settings, n));
        const auto it = std::find_if(machine.begin(), machine.end(), [&](const auto& info) { return Names(info, device); });
        PortEntry entry = it != machine.end() ? EntryOf(*it, n) : PortEntry{n, device, {}, {}, false, false};
        entry.device = device;
        entry.mapped = !settings.ComDevice[static_cast<std::size_t>(n - 1)].empty();
        ports.push_back(entry);
    }
    for (const QSerialPortInfo& info : machine) {
        const bool behindCom = std::any_of(ports.begin(), ports.begin() + 4, [&](const PortEntry& p) { return Names(info, p.device); });
        if (!behindCom) ports.push_back(EntryOf(info, 0));
    }
    return ports;
}

QString PortDetails(const PortEntry& entry) {
    QStringList about;
    for (const QString& part : {entry.description, entry.manufacturer})
        if (!part.isEmpty() && !about.contains(part)) about << part;
    return about.isEmpty() ? entry.device : entry.device + "  (" + about.join(", ") + ")";
}

int ChoosePort(ProgramSettings& settings, const PortEntry& entry, const std::vector<PortEntry>& ports) {
    int com = entry.com;
    if (com < 1 || com > 4) {
        const auto unused = std::find_if(ports.begin(), ports.end(), [](const PortEntry& p) {
            return p.com >= 1 && p.com <= 4 && !p.mapped && !p.present;
        });
        com = unused != ports.end() ? unused->com : settings.CablePort >= 1 && settings.CablePort <= 4 ? settings.CablePort : 1;
        settings.ComDevice[static_cast<std::size_t>(com - 1)] = entry.device.toStdString();
    }
    settings.CablePort = com;
    return com;
}

PortFinder::PortFinder(QObject* parent) : QObject(parent) {
    ticker_.setInterval(kProgressMs);
    connect(&ticker_, &QTimer::timeout, this, &PortFinder::Tick);
}

PortFinder::~PortFinder() { CloseAll(); }

void PortFinder::Start(const std::vector<PortEntry>& ports, int listenMs) {
    Cancel();
    found_.reset();
    listenMs_ = listenMs;
    QStringList devices;
    for (const PortEntry& entry : ports) {
        if (entry.device.isEmpty() || devices.contains(entry.device)) continue;
        devices << entry.device;
        auto listener = std::make_unique<Listener>();
        listener->entry = entry;
        if (Open(*listener)) listeners_.push_back(std::move(listener));
    }
    listened_ = static_cast<int>(listeners_.size());
    if (listeners_.empty()) {
        Finish(std::nullopt);
        return;
    }
    elapsed_.start();
    ticker_.start();
    emit Progress(0, listenMs_);
}

void PortFinder::Cancel() {
    ticker_.stop();
    CloseAll();
}

// Read only: the port cannot send a byte, whatever happens while it is open.
bool PortFinder::Open(Listener& listener) {
    listener.port = std::make_unique<QSerialPort>(listener.entry.device);
    QSerialPort& port = *listener.port;
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadOnly)) return false;
    port.clear(QSerialPort::Input);
    connect(&port, &QSerialPort::readyRead, this, [this, l = &listener] { Received(*l); });
    return true;
}

void PortFinder::Received(Listener& listener) {
    const QByteArray bytes = listener.port->readAll();
    const auto result = listener.assembler.Receive(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    if (result == FrameAssembler::Result::Frame && listener.assembler.Frame()[kTypeByte] == datagram::Status)
        Finish(listener.entry);
}

void PortFinder::Tick() {
    const int elapsed = static_cast<int>(std::min<qint64>(elapsed_.elapsed(), listenMs_));
    emit Progress(elapsed, listenMs_);
    if (elapsed >= listenMs_) Finish(std::nullopt);
}

// Called inside a port's or the timer's handler: the ports are closed at once, deleted once the
// handler has returned, and whoever shows the result hears of it from the event loop.
void PortFinder::Finish(std::optional<PortEntry> found) {
    ticker_.stop();
    CloseAll();
    found_ = std::move(found);
    QMetaObject::invokeMethod(this, &PortFinder::Finished, Qt::QueuedConnection);
}

void PortFinder::CloseAll() {
    for (auto& listener : listeners_) {
        listener->port->disconnect(this);
        listener->port->close();
        listener->port.release()->deleteLater();
    }
    listeners_.clear();
}

}  // namespace wex
