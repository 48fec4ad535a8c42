#include "tools/zlsim/Controller.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "link/Protocol.h"

namespace zlsim {

namespace dg = wex::datagram;

namespace {

constexpr std::size_t kClockValue = 10;  // value bytes of the clock item of datagram 30

// The year byte counts from 1900 for 97 and later, else from 2000, as the program shows it.
wex::CivilDateTime ClockOf(std::span<const std::uint8_t> frame) {
    auto at = [&](std::size_t i) -> int { return kClockValue + i < frame.size() ? frame[kClockValue + i] : 0; };
    const int y = at(0);
    return {y >= 97 ? 1900 + y : 2000 + y, at(1), at(2), at(3), at(4), at(5)};
}

std::string ClockText(const wex::CivilDateTime& c) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return text;
}

}  // namespace

Controller::Controller(const Identity& id, wex::TIOBuffer& image, SimClock& clock, Notify notify,
                       std::function<void()> programmed, bool readyAfterEnd)
    : id_(id),
      image_(image),
      clock_(clock),
      notify_(std::move(notify)),
      programmed_(std::move(programmed)),
      readyAfterEnd_(readyAfterEnd) {}

wex::TDataGram* Controller::Receive(std::span<const std::uint8_t> frame) {
    if (InExchange()) bytesIn_ += frame.size();
    const std::uint8_t type = frame[7];
    switch (type) {
    case dg::ReadRequest: return ReadRequest(frame.size());
    case dg::StatusAnswer:
        if (exchange_ == Exchange::ReadEnding) End("read done");
        return nullptr;
    case dg::ProgramRequest:
        Begin(Exchange::Programming, frame.size());
        return &Ready();
    case dg::General:
    case dg::Transmitters:
    case dg::Quits:
    case dg::SlavesLow:
    case dg::SlavesHigh: return exchange_ == Exchange::Programming ? Store(frame) : nullptr;
    case dg::ProgramEnd: return EndProgramming();
    case dg::SetClock: SetClock(frame); return nullptr;
    case dg::TransmissionError: Abandon(); return nullptr;  // the program gave up on the exchange
    default: return nullptr;
    }
}

// A controller may take the end datagram for one more to acknowledge.
wex::TDataGram* Controller::EndProgramming() {
    if (exchange_ != Exchange::Programming) return nullptr;
    programmed_();
    End("programmed");
    return readyAfterEnd_ ? &Ready() : nullptr;
}

wex::TDataGram* Controller::Unasked(std::uint8_t type) {
    if (type == dg::Ready) return &Ready();
    const auto block = std::find(std::begin(kReadBlockTypes), std::end(kReadBlockTypes), type);
    if (block == std::end(kReadBlockTypes)) return nullptr;
    BuildReadBlock(out_, static_cast<int>(block - std::begin(kReadBlockTypes)), image_, id_);
    return &out_;
}

// The first 10 starts a read; within the read each 10 acknowledges the block before.
wex::TDataGram* Controller::ReadRequest(std::size_t bytes) {
    if (exchange_ != Exchange::Reading) Begin(Exchange::Reading, bytes);
    return NextReadBlock();
}

wex::TDataGram* Controller::NextReadBlock() {
    BuildReadBlock(out_, nextBlock_++, image_, id_);
    if (nextBlock_ == kReadBlocks) exchange_ = Exchange::ReadEnding;
    return &out_;
}

// A block the controller cannot take is refused as a transmission error.
wex::TDataGram* Controller::Store(std::span<const std::uint8_t> frame) {
    in_.Load(frame.first(frame.size() - 2));
    if (wex::ParseDatagram(in_, image_)) return &Ready();
    Abandon();
    return &TransmissionError();
}

wex::TDataGram& Controller::Ready() {
    BeginFrame(out_, dg::Ready, id_);
    return out_;
}

wex::TDataGram& Controller::Status() {
    BeginFrame(out_, dg::Status, id_);
    wex::AddClockItem(out_, clock_.Now());
    return out_;
}

wex::TDataGram& Controller::TransmissionError() {
    BeginFrame(out_, dg::TransmissionError, id_);
    return out_;
}

void Controller::SetClock(std::span<const std::uint8_t> frame) {
    clock_.Set(ClockOf(frame));
    notify_("clock set: " + ClockText(clock_.Now()));
}

void Controller::Sent(std::size_t bytes) {
    if (!InExchange()) return;
    bytesOut_ += bytes;
    ++answers_;
}

void Controller::Abandon() {
    if (!InExchange()) return;
    End(exchange_ == Exchange::Programming ? "programming abandoned" : "read abandoned");
}

void Controller::Begin(Exchange exchange, std::size_t requestBytes) {
    exchange_ = exchange;
    nextBlock_ = 0;
    answers_ = 0;
    bytesIn_ = requestBytes;
    bytesOut_ = 0;
}

// The account covers the datagrams of the exchange in both directions, the first request included.
void Controller::End(const char* what) {
    exchange_ = Exchange::None;
    notify_(std::string(what) + ": in=" + std::to_string(bytesIn_) + " out=" + std::to_string(bytesOut_) + " bytes");
}

}  // namespace zlsim
