#include "tools/zlsim/Controller.h"

#include <cstdio>


namespace zlsim {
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
                       std::function<void()> programmed)
    : id_(id), image_(image), clock_(clock), notify_(std::move(notify)), programmed_(std::move(programmed)) {}

wex::TDataGram* Controller::Receive(std::span<const std::uint8_t> frame) {
    if (InExchange()) bytesIn_ += frame.size();
    const std::uint8_t type = frame[7];
    switch (type) {
    case 10: return ReadRequest(frame.size());
    case 11:
        if (exchange_ == Exchange::ReadEnding) End("read done");
        return nullptr;
    case 20:
        Begin(Exchange::Programming, frame.size());
        return &Ready();
    case 21:
    case 22:
    case 23:
    case 24:
    case 26: return exchange_ == Exchange::Programming ? Store(frame) : nullptr;
    case 25:
        if (exchange_ == Exchange::Programming) {
            programmed_();
            End("programmed");
        }
        return nullptr;
    case 30: SetClock(frame); return nullptr;
    case 250: Abandon(); return nullptr;  // the program gave up on the exchange
    default: return nullptr;
    }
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
    BeginFrame(out_, 120, id_);
    return out_;
}

wex::TDataGram& Controller::Status() {
    BeginFrame(out_, 140, id_);
    wex::AddClockItem(out_, clock_.Now());
    return out_;
}

wex::TDataGram& Controller::TransmissionError() {
    BeginFrame(out_, 250, id_);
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
