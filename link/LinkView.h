#pragma once
// What the controller link shows, by name: the engine says which state or error to show, the view
// turns it into the texts of the interface language (link/LinkTexts.h) and shows them its own way.
#include <string>

#include "link/Protocol.h"

namespace wex {

enum class PanelColor { Yellow, ButtonFace, Lime };

// What the status panel CableComPanel shows.
enum class CableStatus {
    NoPort,             // port not open, none chosen
    PortNotResponding,  // port not open, one chosen
    PortInUse,          // port not open: another program holds it (named in the detail, where known)
    PortDisconnected,   // port gone while open; it is tried again every few seconds
    PortReconnected,    // port open again after it was gone, the controller not heard yet
    StatusAnswered,     // " Zorvalink: " and the controller clock
    NotResponding,      // the controller fell silent
    Transfer,           // a read or programming runs: progress marks follow
    Plain,              // port open, any other refresh
};

// What the message panel MessPanel shows. The last four belong to a programming with a backup
// before it and a check after it.
enum class LinkMessage {
    None,
    Reading,
    ReadingDone,
    Programming,
    ProgrammingDone,
    BackingUp,
    BackedUp,
    Checking,
    NotConfirmed,  // the controller does not hold what was sent
};

class LinkView {
public:
    virtual ~LinkView() = default;
    // `detail`: the controller clock of StatusAnswered, the program holding a port in use.
    virtual void ShowCableStatus(CableStatus status, const std::string& detail) = 0;
    virtual void AddProgressMark() = 0;  // one "|" on the status panel per datagram exchanged
    virtual void ShowLinkMessage(LinkMessage message) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void Beep() = 0;
    virtual void ShowLinkError(LinkErrorCode code) = 0;  // box titled with the program's name
    virtual void ShowTypeMismatch() = 0;  // the connected controller is not the configured type
    virtual void ShowPortError(const std::string& description) = 0;  // the serial layer's own words
    // The controller commands (ReadZL, WriteZL, TimeZL, ...): enabled while the controller answers
    // and no exchange runs.
    virtual void EnableLinkCommands(bool enabled) = 0;
    virtual void ShowClocks(const std::string& pcTime, const std::string& zlClock) = 0;  // clock dialog
    virtual void ConfigurationChanged() = 0;  // redisplay: after a read, or a new controller version
    virtual void ProgrammingFinished() = 0;   // end datagram sent; stamps already set in the image
    virtual void Trace(const std::string& line) = 0;
    // How far a read or a programming has come, `done` of `total`; total 0 when none runs.
    // A view without a progress display has nothing to do.
    virtual void ShowProgress([[maybe_unused]] int done, [[maybe_unused]] int total) {}
};

}  // namespace wex
