#pragma once
// The serial ports as the port menu offers them (COM1..COM4 with the devices behind them, then the
// machine's other ports), and the search for the port a controller talks on. The search only
// listens: a controller sends its status datagram unasked, so a port is known to be the right one
// before a single byte goes out, and no other device on the machine is ever written to.
#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "link/FrameAssembler.h"
#include "link/LinkEngine.h"
#include "model/Settings.h"

namespace wex {

struct PortEntry {
    int com = 0;           // 1..4 for the port behind COM n, 0 for another port of the machine
    QString device;        // what the port is opened as
    QString description;   // the system's description of the port; empty when it gives none
    QString manufacturer;  // the maker of a USB adapter; empty otherwise
    bool mapped = false;   // COM n's device comes from the "Ports" setting
    bool present = false;  // the machine lists this port

    bool operator==(const PortEntry&) const = default;
};

// COM1..COM4 first, then the ports of the machine that are behind none of them, in the system's order.
std::vector<PortEntry> ListPorts(const ProgramSettings& settings);

// The device, then what the system says of it: "/dev/ttyUSB0  (USB Serial, FTDI)".
QString PortDetails(const PortEntry& entry);

// Makes `entry` of `ports` the chosen port and returns its COM number. A port beyond COM1..COM4 is
// put behind the first COM n that neither the "Ports" setting nor the machine uses, else behind the
// port chosen so far (COM1 when none is), so the choice survives in the settings file.
int ChoosePort(ProgramSettings& settings, const PortEntry& entry, const std::vector<PortEntry>& ports);

class PortFinder : public QObject {
    Q_OBJECT
public:
    // A controller that stays silent this long is one the link itself counts as not responding.
    static constexpr int kListenMs = kTicksIdle * kTickMs;

    explicit PortFinder(QObject* parent = nullptr);
    ~PortFinder() override;

    // Listens on every port of `ports` that can be opened (one another program holds cannot) for at
    // most `listenMs`; ends at the first valid status datagram. Finished comes in every case, also
    // at once when no port could be opened.
    void Start(const std::vector<PortEntry>& ports, int listenMs = kListenMs);
    void Cancel();  // ends the search without a result; Finished does not come
    bool Running() const { return !listeners_.empty(); }

    // After Finished: the port a status datagram came from, and how many ports were listened to.
    const std::optional<PortEntry>& Found() const { return found_; }
    int Listened() const { return listened_; }

signals:
    void Progress(int elapsedMs, int listenMs);
    void Finished();

private:
    struct Listener {
        PortEntry entry;
        std::unique_ptr<QSerialPort> port;
        FrameAssembler assembler;
    };

    bool Open(Listener& listener);
    void Received(Listener& listener);
    void Tick();
    void Finish(std::optional<PortEntry> found);
    void CloseAll();

    std::vector<std::unique_ptr<Listener>> listeners_;
    QTimer ticker_;
    QElapsedTimer elapsed_;
    int listenMs_ = kListenMs;
    int listened_ = 0;
    std::optional<PortEntry> found_;
};

}  // namespace wex
