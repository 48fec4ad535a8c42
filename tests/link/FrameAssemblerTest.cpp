#include <gtest/gtest.h>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

using R = FrameAssembler::Result;

// A valid frame of length field L with a zero payload.
Bytes RawFrame(int length) {
    Bytes f(static_cast<std::size_t>(length + 3), 0);
    const Bytes header = {0x18, 0x4F, 0x02, 0x08, 0x65, static_cast<std::uint8_t>(length & 0xFF),
                          static_cast<std::uint8_t>(length >> 8), 111};
    std::copy(header.begin(), header.end(), f.begin());
    const std::uint16_t check = ComputeCheck(f.data(), static_cast<std::size_t>(length + 1));
    f[f.size() - 2] = static_cast<std::uint8_t>(check & 0xFF);
    f[f.size() - 1] = static_cast<std::uint8_t>(check >> 8);
    return f;
}

Bytes Part(const Bytes& b, std::size_t from, std::size_t to) { return {b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(to)}; }

TEST(FrameAssembler, FrameSplitAtEveryPositionStillAssembles) {
    const Bytes frame = StatusFrame();
    for (std::size_t split = 1; split < frame.size(); ++split) {
        FrameAssembler a;
        EXPECT_EQ(a.Receive(Part(frame, 0, split)), R::Waiting) << split;
        ASSERT_EQ(a.Receive(Part(frame, split, frame.size())), R::Frame) << split;
        EXPECT_EQ(Bytes(a.Frame().begin(), a.Frame().end()), frame);
    }
    FrameAssembler a;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i) ASSERT_EQ(a.Receive(Part(frame, i, i + 1)), R::Waiting) << i;
    EXPECT_EQ(a.Receive(Part(frame, frame.size() - 1, frame.size())), R::Frame);
}

TEST(FrameAssembler, HeaderIsJudgedAtTheEighthByte) {
    struct Case {
        std::size_t at;
        std::uint8_t value;
        R result;
    } cases[] = {{0, 0x17, R::WrongHeader}, {1, 0x4D, R::WrongHeader}, {1, 0x51, R::WrongHeader},
                 {2, 0x03, R::WrongHeader}, {1, 0x4E, R::Frame},       {1, 0x50, R::Frame}};
    for (const Case& c : cases) {
        Bytes frame = RawFrame(7);
        frame[c.at] = c.value;
        const std::uint16_t check = ComputeCheck(frame.data(), 8);
        frame[8] = static_cast<std::uint8_t>(check & 0xFF), frame[9] = static_cast<std::uint8_t>(check >> 8);
        FrameAssembler a;
        EXPECT_EQ(a.Receive(Part(frame, 0, 7)), R::Waiting) << c.at;
        EXPECT_EQ(a.Receive(Part(frame, 7, 10)), c.result) << c.at << " " << int(c.value);
        EXPECT_EQ(a.Receive(RawFrame(7)), R::Frame) << "starts afresh after " << c.at;
    }
}

TEST(FrameAssembler, LengthField) {
    for (int length : {0, 6, 3000, 0xFFFF}) {
        FrameAssembler a;
        Bytes header = RawFrame(7);
        header[5] = static_cast<std::uint8_t>(length & 0xFF), header[6] = static_cast<std::uint8_t>(length >> 8);
        EXPECT_EQ(a.Receive(Part(header, 0, 8)), R::BadLength) << length;
    }
    // 2998 and 2999 need more than the buffer holds: they wait for the link timer.
    for (int length : {2998, 2999}) {
        FrameAssembler a;
        const Bytes frame = RawFrame(length);
        EXPECT_EQ(a.Receive(frame), R::Waiting) << length;
        EXPECT_EQ(a.Receive(Bytes(200, 0)), R::Waiting) << length;
    }
    FrameAssembler a;
    EXPECT_EQ(a.Receive(RawFrame(2997)), R::Frame);
    EXPECT_EQ(a.Frame().size(), 3000u);
}

TEST(FrameAssembler, FullBufferKeepsOverwritingItsLastByte) {
    Bytes frame = RawFrame(2997);
    frame.push_back(static_cast<std::uint8_t>(frame.back() ^ 1));
    FrameAssembler a;
    EXPECT_EQ(a.Receive(frame), R::CrcError);
}

TEST(FrameAssembler, CheckFailureThenRecovery) {
    Bytes frame = StatusFrame();
    frame[12] ^= 0x40;
    FrameAssembler a;
    EXPECT_EQ(a.Receive(frame), R::CrcError);
    EXPECT_TRUE(a.Frame().empty());
    EXPECT_EQ(a.Receive(StatusFrame()), R::Frame);
}

TEST(FrameAssembler, BytesBehindAFrameInTheSameBatchAreDropped) {
    const Bytes first = ControllerFrame(120);
    const Bytes second = StatusFrame();
    Bytes batch = first;
    batch.insert(batch.end(), second.begin(), second.begin() + 5);
    FrameAssembler a;
    ASSERT_EQ(a.Receive(batch), R::Frame);
    EXPECT_EQ(Bytes(a.Frame().begin(), a.Frame().end()), first);
    EXPECT_EQ(a.Receive(Part(second, 5, second.size())), R::WrongHeader);
}

}  // namespace
}  // namespace wex::test
