// Programming the controller, one datagram per "ready" answer, and setting its clock.
#include <algorithm>
#include <string>
#include <utility>

#include "link/LinkEngine.h"

namespace wex {
namespace {

constexpr int kLastStep = 5;

}  // namespace

void LinkEngine::StartProgramming(int usedTransmitters, Finished finished, ExchangeMessages messages) {
    usedTransmitters_ = usedTransmitters;
    step_ = 0;
    Start(Operation::Programming, std::move(finished), messages, ErrorTold::ByEngine);
}

void LinkEngine::StartSettingClock() {
    told_ = ErrorTold::ByEngine;
    lastError_.reset();
    SetOperation(Operation::SettingClock);
    port_.StartTimer(kTicksIdle);
}

// The controller's status datagram starts the chain; one that comes before the end starts it again
// from the programming request.
void LinkEngine::BeginProgramming() {
    view_.SetBusyCursor(true);
    step_ = 0;
    progress_ = 0;
    progressTotal_ = ProgrammingDatagrams();
    ShowLinkStatus(PanelEvent::ProgrammingStarted);
    Send(datagram::ProgramRequest);
    awaiting_ = Awaiting::Ready;
    view_.ShowLinkMessage(messages_.started);
}

// After the end datagram the programming is over: no answer to it is awaited.
void LinkEngine::ReadyForNext() {
    ProgramStep();
    awaiting_ = operation_ == Operation::Programming ? Awaiting::Ready : Awaiting::Nothing;
    port_.StartTimer(Period());
}

void LinkEngine::ProgramStep() {
    switch (step_) {
    case 0: SendGeneral(); break;
    case 1: SendTransmitters(); break;
    case 2: SendQuits(); break;
    case 3: SendSlaves(1); break;
    case 4: SendSlaves(2); break;
    case kLastStep: EndProgramming(); break;
    default: break;  // after a link error: nothing is being programmed
    }
}

void LinkEngine::SendGeneral() {
    AddGeneralItems(Begin(datagram::General), config_.image, Caps(), usedTransmitters_);
    Transmit();
    view_.Trace("Envoi 21");
    step_ = 1;
    nextTransmitter_ = 1;
}

void LinkEngine::SendTransmitters() {
    TDataGram& d = Begin(datagram::Transmitters);
    for (int i = 0; i < datagram::kTransmittersPerDatagram; ++i) AddTransmitterItem(d, config_.image, nextTransmitter_ + i);
    Transmit();
    nextTransmitter_ += datagram::kTransmittersPerDatagram;
    view_.Trace(std::to_string(nextTransmitter_));
    if (nextTransmitter_ < TransmittersSent()) return;
    view_.Trace("Fin envoi 22");
    step_ = 2;
}

void LinkEngine::SendQuits() {
    AddQuitItems(Begin(datagram::Quits), config_.image, Caps().quitEntries());
    Transmit();
    view_.Trace("Envoi 23");
    step_ = 3;
}

// Slaves 17..32 go only to a controller configured for 32 of them.
void LinkEngine::SendSlaves(int half) {
    AddSlaveItem(Begin(half == 1 ? datagram::SlavesLow : datagram::SlavesHigh), config_.image, half);
    Transmit();
    view_.Trace(half == 1 ? "Envoi 24" : "Envoi 26");
    step_ = half == 1 && settings_.Slaves == kSlaveCount ? 4 : kLastStep;
}

// The stamps record a programming that was completed, so they are set only now.
void LinkEngine::EndProgramming() {
    Send(datagram::ProgramEnd);
    view_.Trace("Envoi 25");
    const CivilDateTime now = clock_();
    config_.image.ProgrammingDate = EncodeDate(now.year, now.month, now.day);
    config_.image.ProgrammingTime = EncodeTime(now.hour, now.minute, now.second);
    view_.ShowLinkMessage(messages_.ended);
    view_.SetBusyCursor(false);
    SetOperation(Operation::Idle);
    step_ = 0;
    EndProgress();
    view_.ProgrammingFinished();
    if (const Finished finished = std::exchange(finished_, {})) finished(true);
}

// The configured number of transmitters, as far as the table reaches.
int LinkEngine::TransmittersSent() const { return std::min(settings_.TXs, kTransmitterCount); }

// The request 20, the general block 21, the transmitter blocks 22 (four records each, up to the
// configured number), 23, one or two slave blocks and the end 25.
int LinkEngine::ProgrammingDatagrams() const {
    const int records = TransmittersSent();
    constexpr int perBlock = datagram::kTransmittersPerDatagram;
    const int transmitterBlocks = std::max(1, (records - 1 + perBlock - 1) / perBlock);
    const int slaveBlocks = settings_.Slaves == kSlaveCount ? 2 : 1;
    constexpr int kFixedDatagrams = 4;  // 20, 21, 23 and 25
    return kFixedDatagrams + transmitterBlocks + slaveBlocks;
}

void LinkEngine::SendClock() {
    AddClockItem(Begin(datagram::SetClock), clock_());
    Transmit();
    SetOperation(Operation::Idle);
    port_.StartTimer(kTicksIdle);
}

}  // namespace wex
