#pragma once
// A fake of the serial layer, controller frames built with TDataGram, and a fixture
// holding an engine on an open port with a fixed clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "link/LinkEngine.h"
#include "link/LinkTexts.h"
#include "lang/Wexlang.h"
#include "tests/support/RecordingLinkView.h"

namespace wex::test {

using Bytes = std::vector<std::uint8_t>;

struct Item {
    std::uint8_t tag;
    Bytes value;
    bool operator==(const Item&) const = default;
};
void PrintTo(const Item& item, std::ostream* os);

struct FakePort : LinkPort {
    std::vector<Bytes> writes;
    int discards = 0;
    std::vector<int> timers;

    void Write(std::span<const std::uint8_t> bytes) override { writes.emplace_back(bytes.begin(), bytes.end()); }
    void DiscardInput() override { ++discards; }
    void StartTimer(int ticks) override { timers.push_back(ticks); }

    std::vector<int> SentTypes() const;
    int Sent(std::uint8_t type) const;  // how many frames of that type were written
    void Clear() { *this = FakePort{}; }
};

// A frame as the controller sends it: model letter of a Zorvalink 4, the given firmware version in the header.
Bytes ControllerFrame(std::uint8_t type, const std::vector<Item>& items = {}, std::uint8_t versionNumber = 240,
                      std::uint8_t versionLetter = 'B');
Bytes StatusFrame(std::uint8_t versionNumber = 240, std::uint8_t versionLetter = 'B',
                  std::array<std::uint8_t, 6> clock = {26, 3, 7, 14, 5, 9});
// The items of a written frame, walked by their length bytes.
std::vector<Item> ItemsOf(const Bytes& frame);

class LinkTest : public ::testing::Test {
protected:
    LinkTest();

    void Deliver(const Bytes& bytes) { engine.BytesArrived(bytes); }
    // Port open, one status datagram answered; the fakes then start empty.
    void Connect(std::uint8_t versionNumber = 240, std::uint8_t versionLetter = 'B');
    // Programming from the start command until the engine leaves the operation.
    void Program(int usedTransmitters);
    // The frames written of one type, in order.
    std::vector<Bytes> Written(std::uint8_t type) const;

    Configuration config;
    ProgramSettings settings;
    FakePort port;
    RecordingLinkView view;
    CivilDateTime now{2026, 3, 7, 14, 5, 9};
    LinkEngine engine{config, settings, port, view, [this] { return now; }};
};

}  // namespace wex::test
