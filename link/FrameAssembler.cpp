#include "link/FrameAssembler.h"

namespace wex {
namespace {

constexpr std::uint16_t kHeaderBytes = 8;
constexpr std::uint16_t kMinLength = 7;  // a length below that cannot hold its own header

}  // namespace

FrameAssembler::Result FrameAssembler::Receive(std::span<const std::uint8_t> batch) {
    frameSize_ = 0;
    Store(batch);
    if (count_ < kHeaderBytes) return Result::Waiting;
    if (!HeaderValid()) {
        Reset();
        return Result::WrongHeader;
    }
    expected_ = static_cast<std::uint16_t>(buffer_[5] | buffer_[6] << 8);
    if (expected_ >= kFrameBufferSize || expected_ < kMinLength) {
        Reset();
        return Result::BadLength;
    }
    const auto size = static_cast<std::uint16_t>(expected_ + 3);
    if (count_ < size) return Result::Waiting;
    // Whatever followed the frame in this batch goes with it.
    Reset();
    if (ComputeCheck(buffer_.data(), size) != 0) return Result::CrcError;
    frameSize_ = size;
    return Result::Frame;
}

std::span<const std::uint8_t> FrameAssembler::Frame() const { return {buffer_.data(), frameSize_}; }

void FrameAssembler::Reset() {
    count_ = 0;
    expected_ = kFrameBufferSize;
}

double FrameAssembler::Arrived() const {
    if (expected_ >= kFrameBufferSize) return 0;
    return static_cast<double>(count_) / (expected_ + 3);
}

// Once the buffer is full, later bytes keep overwriting its last position.
void FrameAssembler::Store(std::span<const std::uint8_t> batch) {
    for (const std::uint8_t b : batch) {
        if (count_ < kFrameBufferSize) ++count_;
        buffer_[count_ - 1u] = b;
    }
}

bool FrameAssembler::HeaderValid() const {
    const std::uint8_t model = buffer_[1];
    return buffer_[0] == kFrameStart && (model == kModelLetter3 || model == kModelLetterO || model == kModelLetter4) &&
           buffer_[2] == kFrameMarker;
}

}  // namespace wex
