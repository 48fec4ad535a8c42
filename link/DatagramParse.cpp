// Parsing of a received data block into the image.
//
// The controller's item values have fixed widths and are read at those widths whatever the item's
// length byte says; the length byte only tells where the next item starts. A value at the end of a
// frame thus takes its last bytes from what the datagram's array still holds behind the frame; one
// that would reach past the array itself makes the block invalid, like an unknown tag.
#include <algorithm>
#include <optional>

#include "link/Datagram.h"
#include "link/ItemTags.h"

namespace wex {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kFirstItem = 8;

int Word(Bytes v, std::size_t at) { return v[at] | v[at + 1] << 8; }

// Width of the value a tag carries; 0 for the items the program skips, none for an unknown tag.
std::optional<std::size_t> ValueWidth(std::uint8_t t, std::uint8_t length) {
    switch (t) {
    case tag::Clock:
    case tag::UsedCount:
    case tag::QuitCount: return 0;
    case tag::Night: return 7;
    case tag::Transmitter: return length == 9 ? 9 : 7;
    case tag::Quit: return 3;
    case tag::SlavesLow:
    case tag::SlavesHigh: return 16;
    default: break;
    }
    if (FindByteItem(t)) return 1;
    return std::nullopt;
}

// A triple that is no time of day leaves that time and the ones after it as they were.
void StoreNight(Bytes v, TIOBuffer& image) {
    image.NightMode = v[0];
    if (!IsValidTime(v[1], v[2], v[3])) return;
    image.NightStart = EncodeTime(v[1], v[2], v[3]);
    if (!IsValidTime(v[4], v[5], v[6])) return;
    image.NightEnd = EncodeTime(v[4], v[5], v[6]);
}

void StoreExtNumber(Bytes v, TransmitterRecord& t) {
    const bool unset = std::all_of(v.begin() + 4, v.begin() + 8, [](std::uint8_t c) { return c == 0xFF; });
    t.ExtNumber.Assign(unset ? std::string("    ") : std::string(v.begin() + 4, v.begin() + 8));
}

// Index 0 names no record: the block is invalid rather than written before the table.
bool StoreTransmitter(Bytes v, bool extended, TIOBuffer& image) {
    const int index = Word(v, 0);
    if (index == 0) return false;
    TransmitterRecord& t = image.Transmitter(std::min(index, kTransmitterCount));
    t.IDCode = static_cast<std::int16_t>(Word(v, 2));
    if (extended) {
        StoreExtNumber(v, t);
        t.PagerBed = v[8];
        if (t.Used()) t.Floor = t.Room = 0;
    } else {
        t.Floor = v[4];
        t.Room = v[5];
        t.PagerBed = v[6];
    }
    return true;
}

bool StoreQuit(Bytes v, TIOBuffer& image) {
    const int index = std::min<int>(v[0], kQuitTransmitterCount);
    if (index == 0) return false;
    image.QuitTransmitters[static_cast<std::size_t>(index - 1)] = static_cast<std::int16_t>(Word(v, 1));
    return true;
}

void StoreSlaves(Bytes v, std::size_t first, TIOBuffer& image) {
    std::copy_n(v.begin(), 16, image.Slaves.begin() + static_cast<std::ptrdiff_t>(first));
}

// Stores one item whose value is known to hold its full width; false when the value is invalid.
bool StoreItem(std::uint8_t t, std::uint8_t length, Bytes v, TIOBuffer& image) {
    switch (t) {
    case tag::Clock:
    case tag::UsedCount:
    case tag::QuitCount: return true;
    case tag::Night: StoreNight(v, image); return true;
    case tag::Transmitter: return StoreTransmitter(v, length == 9, image);
    case tag::Quit: return StoreQuit(v, image);
    case tag::SlavesLow: StoreSlaves(v, 0, image); return true;
    case tag::SlavesHigh: StoreSlaves(v, 16, image); return true;
    default: image.*(FindByteItem(t)->field) = v[0]; return true;
    }
}

}  // namespace

bool ParseDatagram(const TDataGram& d, TIOBuffer& image) {
    const Bytes frame = d.Bytes();
    // An item needs its tag and length byte inside the frame, so the last one starts at L - 1.
    for (std::size_t at = kFirstItem; at + 2 <= frame.size(); at += 2u + frame[at + 1]) {
        const std::uint8_t t = frame[at];
        const std::uint8_t length = frame[at + 1];
        const Bytes value = d.Array().subspan(at + 2);
        const auto width = ValueWidth(t, length);
        if (!width || value.size() < *width || !StoreItem(t, length, value, image)) return false;
    }
    return true;
}

}  // namespace wex
