#pragma once
// Assembly of received bytes into frames. Checks run once per batch of bytes the port delivers,
// as the controller protocol expects: a wrong header discards the input queue, bytes behind a
// complete frame in the same batch are dropped with it.
#include <array>
#include <cstdint>
#include <span>

#include "link/Datagram.h"

namespace wex {

class FrameAssembler {
public:
    enum class Result { Waiting, Frame, WrongHeader, BadLength, CrcError };

    // Takes one batch of received bytes and says what it completed.
    Result Receive(std::span<const std::uint8_t> batch);
    // The complete frame after Result::Frame: bytes 0..L+2; empty after any other result. It stays
    // readable until the next Receive, although the assembler already starts afresh.
    std::span<const std::uint8_t> Frame() const;
    // The whole receive buffer; behind the frame lies what earlier bytes left there.
    std::span<const std::uint8_t> Buffer() const { return buffer_; }
    void Reset();  // expected length 3000, count 0
    // The part of the frame being received that has arrived, 0 while its length is unknown.
    double Arrived() const;

private:
    void Store(std::span<const std::uint8_t> batch);
    bool HeaderValid() const;

    std::array<std::uint8_t, kFrameBufferSize> buffer_{};
    std::uint16_t count_ = 0;
    std::uint16_t expected_ = kFrameBufferSize;
    std::uint16_t frameSize_ = 0;
};

}  // namespace wex
