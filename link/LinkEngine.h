#pragma once
// The controller protocol without I/O: supervision of the status datagrams, reading, programming and
// setting the clock. Driven by three calls (bytes arrived, timer expired, user command); acts only
// through LinkPort and LinkView, and never blocks.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "link/Datagram.h"
#include "link/FrameAssembler.h"
#include "link/LinkView.h"
#include "model/Configuration.h"
#include "model/Settings.h"

namespace wex {

enum class Operation : std::uint8_t { Idle = 0, Reading = 1, Programming = 2, SettingClock = 3 };

// Timer periods in ticks of 55 ms.
inline constexpr int kTicksAfterOpen = 20;
inline constexpr int kTicksIdle = 40;
inline constexpr int kTicksTransfer = 60;
inline constexpr int kTickMs = 55;

class LinkPort {
public:
    virtual ~LinkPort() = default;
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
    virtual void DiscardInput() = 0;
    virtual void StartTimer(int ticks) = 0;  // one-shot; restarting replaces the running one
};

// What MessPanel shows when an exchange begins and when it has ended.
struct ExchangeMessages {
    LinkMessage started;
    LinkMessage ended;
};
inline constexpr ExchangeMessages kReadMessages{LinkMessage::Reading, LinkMessage::ReadingDone};
inline constexpr ExchangeMessages kProgramMessages{LinkMessage::Programming, LinkMessage::ProgrammingDone};

// Why the chosen port is not open, as far as the serial layer could tell.
enum class PortTrouble {
    NotResponding,  // it could not be opened (missing, or no serial port)
    InUse,          // another program holds it
    Disconnected,   // it went away while open, e.g. a USB adapter pulled out
};

// Who tells the link error that ends an exchange: the engine in its own error box, or the caller,
// which is given the code and puts it before what the failure means for it.
enum class ErrorTold { ByEngine, ByCaller };

class LinkEngine {
public:
    // Told how an exchange ended: true when it ran to its end, false after a link error or the
    // loss of the port (the error has been shown by then).
    using Finished = std::function<void(bool completed)>;

    LinkEngine(Configuration& config, const ProgramSettings& settings, LinkPort& port, LinkView& view,
               std::function<CivilDateTime()> clock);

    // Port state, as the serial layer reports it.
    void PortOpened();
    void PortClosed();
    // What the status panel says while the chosen port is not open; `holder` names the program
    // holding it, where known.
    void SetPortTrouble(PortTrouble trouble, std::string holder = {});
    bool PortOpen() const { return portOpen_; }
    void ShowLinkStatus(PanelEvent event);

    // Events of the serial layer.
    void BytesArrived(std::span<const std::uint8_t> batch);
    void TimerExpired();

    // Commands; each starts at the next status datagram.
    bool CheckZLType();  // shows the type error box itself
    void StartReading();
    // A read into `into`, the configuration staying as it is (verifying the controller against
    // it); `finished` runs at the end of the read in place of the redisplay. Told by the caller, a
    // link error that ends the read is left to `finished` to show (see LastError).
    void StartReadingInto(TIOBuffer& into, Finished finished, ExchangeMessages messages = kReadMessages,
                          ErrorTold told = ErrorTold::ByEngine);
    // Programs the configuration's image; `finished` runs after ProgrammingFinished.
    void StartProgramming(int usedTransmitters, Finished finished = {}, ExchangeMessages messages = kProgramMessages);
    void StartSettingClock();
    void SetClockDialogOpen(bool open) { clockDialogOpen_ = open; }

    Operation operation() const { return operation_; }
    bool LinkUp() const { return linkUp_; }
    const std::string& ZLVersion() const { return zlVersion_; }
    const std::string& ZLClock() const { return zlClock_; }
    int ProgrammingStep() const { return step_; }
    int ProgressCount() const { return progress_; }
    // The last link error since an exchange was started: the one that ended it, if any.
    std::optional<LinkErrorCode> LastError() const { return lastError_; }
    ControllerCaps Caps() const;

private:
    enum class Awaiting { Nothing, DataBlock, Ready };

    // Supervision, reading and errors (LinkEngine.cpp).
    void HandleDatagram(std::uint8_t type);
    bool Awaited(std::uint8_t type, Awaiting answer);  // false, with a trace line, for an unasked one
    void HandleStatus();
    void AnswerStatus();
    void ReceiveDataBlock();
    void BeginReading();
    void EndReading();
    void ClearVersion();
    void EnableCommands();
    void SetOperation(Operation operation);
    void LinkError(LinkErrorCode code);
    void AbandonOperation(LinkErrorCode code);  // normal cursor, back to Idle, then message, beep and error box
    void Start(Operation operation, Finished finished, ExchangeMessages messages, ErrorTold told);
    CableStatus ClosedStatus() const;
    int Period() const;
    // Programming and the clock (LinkProgramming.cpp).
    void BeginProgramming();
    void ReadyForNext();
    void ProgramStep();
    void SendGeneral();
    void SendTransmitters();
    void SendQuits();
    void SendSlaves(int half);
    void EndProgramming();
    void SendClock();
    // Frames: Begin starts one in the datagram, Transmit finishes and writes it, Send does both.
    TDataGram& Begin(std::uint8_t type);
    void Transmit();
    void Send(std::uint8_t type);
    void CountProgress();
    void ShowProgress();
    void EndProgress();
    int TransmittersSent() const;
    int ProgrammingDatagrams() const;

    Configuration& config_;
    const ProgramSettings& settings_;
    LinkPort& port_;
    LinkView& view_;
    std::function<CivilDateTime()> clock_;
    FrameAssembler assembler_;
    TDataGram datagram_;
    Operation operation_ = Operation::Idle;
    bool portOpen_ = false;
    bool linkUp_ = false;
    bool clockDialogOpen_ = false;
    PortTrouble trouble_ = PortTrouble::NotResponding;
    std::string holder_;        // of a port in use, where known
    bool reconnected_ = false;  // until the controller is heard again
    std::string zlVersion_, zlClock_;
    int step_ = 0;
    int nextTransmitter_ = 1;
    int usedTransmitters_ = 0;
    int progress_ = 0;
    int progressTotal_ = 0;  // of the running read or programming; 0 while none runs
    TIOBuffer* readInto_ = nullptr;  // nullptr: the configuration's image
    Finished finished_;               // of the read or programming running
    ExchangeMessages messages_ = kReadMessages;
    ErrorTold told_ = ErrorTold::ByEngine;
    std::optional<LinkErrorCode> lastError_;
    // The answer the running exchange waits for.
    Awaiting awaiting_ = Awaiting::Nothing;
};

}  // namespace wex
