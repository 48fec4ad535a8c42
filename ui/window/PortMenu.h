#pragma once
// The port menu beyond COM1..COM4 and None: the device and adapter behind each COM port, the
// machine's other serial ports, and "Find Zorvalink", which listens on every free port and makes
// the one a status datagram arrives on the chosen port.
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "link/qt/PortFinder.h"

class QAction;
class QMenu;
class QProgressDialog;

namespace wex {

class Prompter;

class PortMenu : public QObject {
    Q_OBJECT
public:
    // What the menu does with the link: open COM n as its port (0 = none), and let go of the port
    // it holds so that the search can listen there too.
    struct Link {
        std::function<void(int com)> select;
        std::function<void()> release;
    };

    PortMenu(QMenu* menu, const std::array<QAction*, 4>& coms, QAction* none, ProgramSettings& settings,
             Prompter& prompter, Link link, QWidget* window);

    void ApplyLanguage(int lang);
    // The listening time of a search; the link's own silence period unless a test is in a hurry.
    void SetListenMs(int ms) { listenMs_ = ms; }

    QAction* FindZL;

private:
    void Refill();  // as the menu opens: the ports as the machine has them now
    void Choose(const PortEntry& entry);
    void FindZLClick();
    void SearchFinished();

    QMenu* menu_;
    std::array<QAction*, 4> coms_;
    QAction* none_;
    ProgramSettings& settings_;
    Prompter& prompter_;
    Link link_;
    QWidget* window_;
    int lang_ = 3;
    int listenMs_ = PortFinder::kListenMs;
    std::vector<PortEntry> ports_;
    std::vector<QAction*> machinePorts_;
    PortFinder finder_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace wex
