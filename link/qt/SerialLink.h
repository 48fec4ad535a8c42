#pragma once
// The serial side of the controller link: the COM port chosen in the settings, opened with
// QSerialPort, and the one-shot link timer, both driving the LinkEngine. One lives as long as the
// program; it opens the chosen port as soon as it is created, and again whenever a port that could
// not be used may have come back (PortWatch).
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <functional>

#include "link/LinkEngine.h"
#include "link/port/LocalClock.h"
#include "link/qt/PortWatch.h"

namespace wex {

class SerialLink : public QObject, public LinkPort {
    Q_OBJECT
public:
    using Clock = std::function<CivilDateTime()>;
    SerialLink(Configuration& config, ProgramSettings& settings, LinkView& view, Clock clock = LocalClock);

    LinkEngine& Engine() { return engine_; }
    const LinkEngine& Engine() const { return engine_; }

    // Opens COM n of the CablePort setting; false when no port is chosen or it cannot be opened.
    bool OpenPort();
    void ClosePort();
    // The port menu: n = 1..4 or 0 for none. Stores the choice and reopens.
    void SelectPort(int n);

    void Write(std::span<const std::uint8_t> bytes) override;
    void DiscardInput() override;
    void StartTimer(int ticks) override;

signals:
    // The engine has handled received bytes, its timer, or the loss of the port; its state may
    // have changed.
    void LinkEvent();

private:
    void ConfigureLine();
    bool Open(bool again);
    bool OpenFailed(const QString& device, bool again);
    void Reopen();
    void Close(bool drain);
    // The port's two triggers: bytes received, and the one-shot link timer expired.
    void CablePortTriggerAvail();
    void CablePortTriggerTimer();
    void PortError(QSerialPort::SerialPortError error);
    void PortLost();

    ProgramSettings& settings_;
    LinkView& view_;
    QSerialPort port_;
    QTimer timer_;
    LinkEngine engine_;
    PortWatch watch_;
    bool closing_ = false;
    bool lossPending_ = false;
};

}  // namespace wex
