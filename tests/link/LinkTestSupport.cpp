#include "tests/link/LinkTestSupport.h"

#include <algorithm>

#include "link/ItemTags.h"

namespace wex::test {

void PrintTo(const Item& item, std::ostream* os) {
    *os << "tag " << int(item.tag) << " {";
    for (std::uint8_t b : item.value) *os << ' ' << int(b);
    *os << " }";
}

std::vector<int> FakePort::SentTypes() const {
    std::vector<int> types;
    for (const Bytes& w : writes) types.push_back(w.at(7));
    return types;
}

int FakePort::Sent(std::uint8_t type) const {
    return static_cast<int>(std::count_if(writes.begin(), writes.end(), [type](const Bytes& w) { return w.at(7) == type; }));
}

Bytes ControllerFrame(std::uint8_t type, const std::vector<Item>& items, std::uint8_t versionNumber,
                      std::uint8_t versionLetter) {
    TDataGram d;
    d.Begin(type, kModelLetter4, versionNumber, versionLetter);
    for (const Item& item : items) d.AddItem(item.tag, item.value);
    const auto frame = d.Finish();
    return {frame.begin(), frame.end()};
}

Bytes StatusFrame(std::uint8_t versionNumber, std::uint8_t versionLetter, std::array<std::uint8_t, 6> clock) {
    return ControllerFrame(datagram::Status, {{tag::Clock, Bytes(clock.begin(), clock.end())}}, versionNumber,
                           versionLetter);
}

std::vector<Item> ItemsOf(const Bytes& frame) {
    std::vector<Item> items;
    const std::size_t end = frame.size() - 2;
    for (std::size_t at = 8; at + 2 <= end; at += 2u + frame[at + 1]) {
        const auto first = frame.begin() + static_cast<std::ptrdiff_t>(at + 2);
        items.push_back({frame[at], Bytes(first, first + frame[at + 1])});
    }
    return items;
}

LinkTest::LinkTest() {
    settings.Lang = lang::English;
    settings.CablePort = 1;
    config.Renew(lang::English);
}

void LinkTest::Connect(std::uint8_t versionNumber, std::uint8_t versionLetter) {
    engine.PortOpened();
    Deliver(StatusFrame(versionNumber, versionLetter));
    port.Clear();
    view = RecordingLinkView{};
}

void LinkTest::Program(int usedTransmitters) {
    engine.StartProgramming(usedTransmitters);
    Deliver(StatusFrame());
    for (int guard = 0; engine.operation() == Operation::Programming && guard < 1000; ++guard)
        Deliver(ControllerFrame(datagram::Ready));
}

std::vector<Bytes> LinkTest::Written(std::uint8_t type) const {
    std::vector<Bytes> frames;
    std::copy_if(port.writes.begin(), port.writes.end(), std::back_inserter(frames),
                 [type](const Bytes& w) { return w.at(7) == type; });
    return frames;
}

}  // namespace wex::test
