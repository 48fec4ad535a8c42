// Supervision of the controller's status datagrams, reading, and the link error routine.
#include "link/LinkEngine.h"

#include <algorithm>
#include <utility>

#include "model/Cp1252.h"

namespace wex {
namespace {

// A read brings the data blocks 111, 112, 113, 114 and 116; each counts 100 steps of progress, so
// the arrived part of the block under way shows in hundredths of it.
constexpr int kReadBlocks = 5;
constexpr int kBlockSteps = 100;

constexpr std::size_t kClockOffset = 10;  // value bytes of the status datagram's clock item
constexpr std::size_t kClockTextMax = 20;

// The controller counts years from 1900 or 2000 in one byte; 97 and later are taken as the 1900s.
std::string YearText(int y) {
    if (y >= 97) return "19" + std::to_string(y);
    if (y >= 10) return "20" + std::to_string(y);
    return "200" + std::to_string(y);
}

// The clock is read at its fixed place in the receive buffer, whatever the status datagram's length.
std::string ControllerClock(std::span<const std::uint8_t> buffer, bool monthFirst) {
    auto part = [&](std::size_t i) { return buffer[kClockOffset + i]; };
    const std::string day = TwoDigits(part(2)), month = TwoDigits(part(1));
    const std::string date = (monthFirst ? month + "." + day : day + "." + month) + "." + YearText(part(0));
    const std::string text =
        date + " " + TwoDigits(part(3)) + ":" + TwoDigits(part(4)) + ":" + TwoDigits(part(5));
    return text.substr(0, kClockTextMax);
}

// At most "111.255" and one letter, so it always fits the ten characters the version text holds.
std::string ControllerVersion(std::span<const std::uint8_t> frame) {
    return "111." + std::to_string(frame[3]) + Cp1252ToUtf8(std::string(1, static_cast<char>(frame[4])));
}

std::string PcClock(const CivilDateTime& now, bool usDates) {
    return FormatDate(EncodeDate(now.year, now.month, now.day), usDates) + " " +
           FormatTimeHMS(EncodeTime(now.hour, now.minute, now.second));
}

}  // namespace

LinkEngine::LinkEngine(Configuration& config, const ProgramSettings& settings, LinkPort& port, LinkView& view,
                       std::function<CivilDateTime()> clock)
    : config_(config), settings_(settings), port_(port), view_(view), clock_(std::move(clock)) {}

// A port that comes back after it was disconnected says so until the controller is heard.
void LinkEngine::PortOpened() {
    portOpen_ = true;
    reconnected_ = trouble_ == PortTrouble::Disconnected;
    trouble_ = PortTrouble::NotResponding;
    holder_.clear();
    port_.DiscardInput();
    assembler_.Reset();
    port_.StartTimer(kTicksAfterOpen);
    ShowLinkStatus(PanelEvent::Refresh);
}

// An exchange that loses its port can never be answered; without ending it here the busy cursor
// would stay, and the next port's first status datagram would resume it unasked. A port that went
// away is told as such, not as a controller that stopped answering.
void LinkEngine::PortClosed() {
    portOpen_ = false;
    linkUp_ = false;
    reconnected_ = false;
    assembler_.Reset();
    const bool abandoned = operation_ != Operation::Idle;
    ShowLinkStatus(PanelEvent::Refresh);
    if (abandoned)
        AbandonOperation(trouble_ == PortTrouble::Disconnected ? LinkErrorCode::PortLost : LinkErrorCode::NoAnswer);
}

void LinkEngine::SetPortTrouble(PortTrouble trouble, std::string holder) {
    trouble_ = trouble;
    holder_ = std::move(holder);
}

CableStatus LinkEngine::ClosedStatus() const {
    if (settings_.CablePort == 0) return CableStatus::NoPort;
    switch (trouble_) {
    case PortTrouble::InUse: return CableStatus::PortInUse;
    case PortTrouble::Disconnected: return CableStatus::PortDisconnected;
    case PortTrouble::NotResponding: break;
    }
    return CableStatus::PortNotResponding;
}

void LinkEngine::ShowLinkStatus(PanelEvent event) {
    EnableCommands();
    if (!portOpen_) {
        view_.ShowCableStatus(ClosedStatus(), trouble_ == PortTrouble::InUse ? holder_ : "");
        ClearVersion();
        return;
    }
    switch (event) {
    case PanelEvent::ReadStarted:
    case PanelEvent::ProgrammingStarted: view_.ShowCableStatus(CableStatus::Transfer, ""); break;
    case PanelEvent::StatusAnswered:
        view_.ShowCableStatus(CableStatus::StatusAnswered, zlClock_);
        if (clockDialogOpen_) view_.ShowClocks(PcClock(clock_(), settings_.DatUS), zlClock_);
        break;
    case PanelEvent::Silent:
        reconnected_ = false;
        view_.ShowCableStatus(CableStatus::NotResponding, "");
        ClearVersion();
        break;
    case PanelEvent::Refresh:
        view_.ShowCableStatus(reconnected_ ? CableStatus::PortReconnected : CableStatus::Plain, "");
        break;
    }
}

// A command given while an exchange runs would take the operation over from it: a read would
// reset the image a programming is still sending, and the ready answers still due would send the
// defaults. So the commands wait for the running exchange to end.
void LinkEngine::EnableCommands() { view_.EnableLinkCommands(portOpen_ && linkUp_ && operation_ == Operation::Idle); }

void LinkEngine::SetOperation(Operation operation) {
    operation_ = operation;
    EnableCommands();
}

// The version shows on the main window, so losing it redisplays the configuration.
void LinkEngine::ClearVersion() {
    if (zlVersion_.empty()) return;
    zlVersion_.clear();
    view_.ConfigurationChanged();
}

void LinkEngine::BytesArrived(std::span<const std::uint8_t> batch) {
    switch (assembler_.Receive(batch)) {
    case FrameAssembler::Result::Waiting:
        if (operation_ == Operation::Reading) ShowProgress();
        return;
    case FrameAssembler::Result::WrongHeader: port_.DiscardInput(); return;
    case FrameAssembler::Result::BadLength: LinkError(LinkErrorCode::BadLength); return;
    case FrameAssembler::Result::CrcError: LinkError(LinkErrorCode::Crc); return;
    case FrameAssembler::Result::Frame: HandleDatagram(assembler_.Frame()[7]); return;
    }
}

void LinkEngine::TimerExpired() {
    linkUp_ = false;
    if (operation_ != Operation::Idle) {
        LinkError(LinkErrorCode::NoAnswer);
        return;
    }
    ShowLinkStatus(PanelEvent::Silent);
    port_.DiscardInput();
    assembler_.Reset();
    port_.StartTimer(kTicksIdle);
}

bool LinkEngine::CheckZLType() {
    auto has = [this](const char* part) { return zlVersion_.find(part) != std::string::npos; };
    const bool compatible = !has("111.40") && (settings_.TypeZL != 3 || has("111.140")) &&
                            (settings_.TypeZL != 4 || has("111.240"));
    if (!compatible) view_.ShowTypeMismatch();
    return compatible;
}

void LinkEngine::StartReading() {
    readInto_ = nullptr;
    Start(Operation::Reading, {}, kReadMessages, ErrorTold::ByEngine);
}

void LinkEngine::StartReadingInto(TIOBuffer& into, Finished finished, ExchangeMessages messages, ErrorTold told) {
    readInto_ = &into;
    Start(Operation::Reading, std::move(finished), messages, told);
}

void LinkEngine::Start(Operation operation, Finished finished, ExchangeMessages messages, ErrorTold told) {
    finished_ = std::move(finished);
    messages_ = messages;
    told_ = told;
    lastError_.reset();
    SetOperation(operation);
    port_.StartTimer(kTicksTransfer);
}

ControllerCaps LinkEngine::Caps() const {
    return {settings_.TypeZL, zlVersion_.empty() ? '\0' : zlVersion_.back()};
}

void LinkEngine::HandleDatagram(std::uint8_t type) {
    namespace dg = datagram;
    switch (type) {
    case dg::Status: HandleStatus(); return;
    case dg::TransmissionError: LinkError(LinkErrorCode::TransmissionError); return;
    case dg::Ready:
        if (Awaited(type, Awaiting::Ready)) ReadyForNext();
        return;
    case dg::ReadEnd:
        if (Awaited(type, Awaiting::DataBlock)) EndReading();
        return;
    default:
        if (dg::IsDataBlock(type) && Awaited(type, Awaiting::DataBlock)) ReceiveDataBlock();
        return;  // nothing the program knows
    }
}

// Data blocks and the end of a read count only while a read waits for them, the ready answer only
// while a programming does: unasked, they would change the image or send it off. Anything else is
// left alone, with a trace line.
bool LinkEngine::Awaited(std::uint8_t type, Awaiting answer) {
    if (awaiting_ == answer) return true;
    view_.Trace("Ignoré " + std::to_string(type));
    return false;
}

// The status datagram is the controller's cue for whatever the user asked for.
void LinkEngine::HandleStatus() {
    switch (operation_) {
    case Operation::Idle: AnswerStatus(); break;
    case Operation::Reading: BeginReading(); break;
    case Operation::Programming:
        if (step_ < 5)
            BeginProgramming();
        else
            ReadyForNext();
        break;
    case Operation::SettingClock: SendClock(); break;
    }
}

void LinkEngine::AnswerStatus() {
    view_.SetBusyCursor(false);
    linkUp_ = true;
    reconnected_ = false;
    zlClock_ = ControllerClock(assembler_.Buffer(), settings_.DatUS);
    const std::string previous = zlVersion_;
    zlVersion_ = ControllerVersion(assembler_.Frame());
    if (zlVersion_ != previous) view_.ConfigurationChanged();
    ShowLinkStatus(PanelEvent::StatusAnswered);
    port_.StartTimer(kTicksIdle);
    Send(datagram::StatusAnswer);
}

void LinkEngine::ReceiveDataBlock() {
    const auto frame = assembler_.Frame();
    datagram_.Load(frame.first(frame.size() - 2));
    const bool valid = ParseDatagram(datagram_, readInto_ ? *readInto_ : config_.image);
    CountProgress();
    if (!valid) {
        LinkError(LinkErrorCode::WrongData);
        return;
    }
    Send(datagram::ReadRequest);
    port_.StartTimer(Period());
}

// The controller answers the read request with its data blocks; the timer keeps its reading period.
void LinkEngine::BeginReading() {
    view_.SetBusyCursor(true);
    ShowLinkStatus(PanelEvent::ReadStarted);
    Send(datagram::ReadRequest);
    awaiting_ = Awaiting::DataBlock;
    progress_ = 0;
    progressTotal_ = kReadBlocks * kBlockSteps;
    ShowProgress();
    view_.ShowLinkMessage(messages_.started);
}

void LinkEngine::EndReading() {
    SetOperation(Operation::Idle);
    awaiting_ = Awaiting::Nothing;
    view_.SetBusyCursor(false);
    port_.StartTimer(kTicksIdle);
    Send(datagram::StatusAnswer);
    EndProgress();
    const Finished finished = std::exchange(finished_, {});
    const bool intoConfiguration = readInto_ == nullptr;
    readInto_ = nullptr;
    if (intoConfiguration) view_.ConfigurationChanged();
    view_.ShowLinkMessage(messages_.ended);
    if (finished) finished(true);
}

void LinkEngine::LinkError(LinkErrorCode code) {
    if (code == LinkErrorCode::Crc) Send(datagram::TransmissionError);
    view_.ShowCableStatus(CableStatus::Plain, "");
    port_.DiscardInput();
    assembler_.Reset();
    port_.StartTimer(kTicksIdle);
    AbandonOperation(code);
}

// The error box comes last: while it is open the port keeps delivering status datagrams and the
// timer keeps running, and they must find the exchange already ended, not resume or fail it again.
// A caller that tells the error itself does so in its own box, with what the failure means for it.
void LinkEngine::AbandonOperation(LinkErrorCode code) {
    view_.SetBusyCursor(false);
    SetOperation(Operation::Idle);
    readInto_ = nullptr;
    const Finished finished = std::exchange(finished_, {});
    const ErrorTold told = std::exchange(told_, ErrorTold::ByEngine);
    lastError_ = code;
    awaiting_ = Awaiting::Nothing;
    step_ = 255;
    EndProgress();
    view_.ShowLinkMessage(LinkMessage::None);
    view_.Beep();
    if (told == ErrorTold::ByEngine || !finished) view_.ShowLinkError(code);
    if (finished) finished(false);
}

int LinkEngine::Period() const {
    const bool transfer = operation_ == Operation::Reading || operation_ == Operation::Programming;
    return transfer ? kTicksTransfer : kTicksIdle;
}

TDataGram& LinkEngine::Begin(std::uint8_t type) {
    datagram_.Begin(type, ModelLetter(settings_.TypeZL));
    return datagram_;
}

void LinkEngine::Transmit() {
    port_.Write(datagram_.Finish());
    if (operation_ == Operation::Programming) CountProgress();
}

void LinkEngine::Send(std::uint8_t type) {
    Begin(type);
    Transmit();
}

void LinkEngine::CountProgress() {
    view_.AddProgressMark();
    ++progress_;
    ShowProgress();
}

// A read counts its blocks and the arrived part of the next one; a programming its datagrams.
void LinkEngine::ShowProgress() {
    if (progressTotal_ == 0) return;
    const int done = operation_ == Operation::Reading
                         ? progress_ * kBlockSteps + static_cast<int>(assembler_.Arrived() * kBlockSteps)
                         : progress_;
    view_.ShowProgress(std::min(done, progressTotal_), progressTotal_);
}

void LinkEngine::EndProgress() {
    if (progressTotal_ == 0) return;
    progressTotal_ = 0;
    view_.ShowProgress(0, 0);
}

}  // namespace wex
