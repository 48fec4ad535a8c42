// Outgoing frames: the frame builder and the items of the programming and clock datagrams.
#include "link/Datagram.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "link/ItemTags.h"

namespace wex {
namespace {

constexpr std::size_t kHeaderSize = 8;  // start .. type
constexpr std::size_t kCheckSize = 2;

// Hour, minute and second of a time of day; milliseconds are dropped, not rounded.
std::array<std::uint8_t, 3> TimeOfDay(double time) {
    const double fraction = time - std::floor(time);
    const long long seconds = std::llround(fraction * 86'400'000.0) / 1000 % 86'400;
    return {static_cast<std::uint8_t>(seconds / 3600), static_cast<std::uint8_t>(seconds / 60 % 60),
            static_cast<std::uint8_t>(seconds % 60)};
}

void AddByteItem(TDataGram& d, std::uint8_t tag, std::uint8_t value) { d.AddItem(tag, std::span(&value, 1)); }

void AddNightItem(TDataGram& d, const TIOBuffer& image) {
    const auto start = TimeOfDay(image.NightStart);
    const auto end = TimeOfDay(image.NightEnd);
    const std::uint8_t value[] = {image.NightMode, start[0], start[1], start[2], end[0], end[1], end[2]};
    d.AddItem(tag::Night, value);
}

// The items behind the used-transmitter count exist on a Zorvalink 4 only; the two newest of them
// not on its first firmware (letter A).
bool SendsExtendedItem(SentIn sent, ControllerCaps caps) {
    if (caps.typeZL != 4) return false;
    return sent == SentIn::Type4 || (sent == SentIn::Type4Newest && !caps.lacksNewestParams());
}

// In number mode the bed digit goes out cleared: only its tens are programmed.
std::uint8_t BedTens(const TransmitterRecord& t) { return Low(t.PagerBed / 10 * 10); }

// The four characters of the external number; characters beyond its length go out as blanks.
std::array<std::uint8_t, 4> ExtNumberChars(const TransmitterRecord& t) {
    std::array<std::uint8_t, 4> chars;
    chars.fill(' ');
    std::copy_n(t.ExtNumber.chars.begin(), t.ExtNumber.Size(), chars.begin());
    return chars;
}

}  // namespace

std::uint8_t ModelLetter(int typeZL) { return typeZL == 3 ? kModelLetter3 : kModelLetter4; }

void TDataGram::Begin(std::uint8_t type, std::uint8_t modelLetter, std::uint8_t versionNumber,
                      std::uint8_t versionLetter) {
    const std::uint8_t header[kHeaderSize] = {kFrameStart, modelLetter, kFrameMarker, versionNumber, versionLetter,
                                              0, 0, type};
    std::copy(std::begin(header), std::end(header), data_.begin());
    size_ = kHeaderSize;
}

void TDataGram::AddItem(std::uint8_t tag, std::span<const std::uint8_t> value) {
    if (value.size() > 0xFF || size_ + 2 + value.size() + kCheckSize > data_.size())
        throw std::length_error("datagram item does not fit the frame");
    data_[size_++] = tag;
    data_[size_++] = static_cast<std::uint8_t>(value.size());
    std::copy(value.begin(), value.end(), data_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += value.size();
}

std::span<const std::uint8_t> TDataGram::Finish() {
    const int length = static_cast<int>(size_) - 1;
    data_[5] = Low(length);
    data_[6] = High(length);
    const std::uint16_t check = ComputeCheck(data_.data(), size_);
    data_[size_] = Low(check);
    data_[size_ + 1] = High(check);
    return {data_.data(), size_ + kCheckSize};
}

void TDataGram::Load(std::span<const std::uint8_t> frameWithoutCheck) {
    if (frameWithoutCheck.size() > kFrameBufferSize) throw std::length_error("received frame longer than the buffer");
    std::copy(frameWithoutCheck.begin(), frameWithoutCheck.end(), data_.begin());
    size_ = frameWithoutCheck.size();
}

void AddGeneralItems(TDataGram& d, const TIOBuffer& image, ControllerCaps caps, int usedTransmitters) {
    for (const ByteItem& item : ByteItems())
        if (item.sent == SentIn::Always) AddByteItem(d, item.tag, image.*item.field);
    AddNightItem(d, image);
    const std::uint8_t used[] = {Low(usedTransmitters), High(usedTransmitters)};
    d.AddItem(tag::UsedCount, used);
    for (const ByteItem& item : ByteItems())
        if (item.sent != SentIn::Always && SendsExtendedItem(item.sent, caps))
            AddByteItem(d, item.tag, image.*item.field);
}

void AddTransmitterItem(TDataGram& d, const TIOBuffer& image, int index) {
    const TransmitterRecord& t = image.Transmitter(index);
    std::array<std::uint8_t, 9> value = {Low(index), High(index), Low(t.IDCode), High(t.IDCode)};
    std::size_t size = 7;
    if (image.NumberingMode != 0) {
        value[4] = Low(t.Floor);
        value[5] = Low(t.Room);
        value[6] = Low(t.PagerBed);
    } else if (image.ExtNumbering != 1) {
        value[4] = Low(t.Floor);
        value[5] = 0xFF;
        value[6] = t.Used() ? BedTens(t) : 0xFF;
    } else {
        const auto chars = ExtNumberChars(t);
        std::copy(chars.begin(), chars.end(), value.begin() + 4);
        value[8] = BedTens(t);
        size = 9;
    }
    d.AddItem(tag::Transmitter, std::span(value).first(size));
}

void AddQuitItems(TDataGram& d, const TIOBuffer& image, int entries) {
    const bool enabled = image.TeleQuitEnabled == 1;
    std::uint8_t used = 0;
    for (int i = 1; i <= entries; ++i) {
        const std::int16_t code = enabled ? image.QuitTransmitters.at(static_cast<std::size_t>(i - 1)) : kEmptyCode;
        if (code != kEmptyCode) ++used;
        const std::uint8_t value[] = {Low(i), Low(code), High(code)};
        d.AddItem(tag::Quit, value);
    }
    AddByteItem(d, tag::QuitCount, used);
}

void AddSlaveItem(TDataGram& d, const TIOBuffer& image, int half) {
    const auto slaves = std::span(image.Slaves).subspan(half == 1 ? 0 : 16, 16);
    d.AddItem(half == 1 ? tag::SlavesLow : tag::SlavesHigh, slaves);
}

void AddClockItem(TDataGram& d, const CivilDateTime& now) {
    const int year = now.year >= 2000 ? now.year - 2000 : now.year - 1900;
    const std::uint8_t value[] = {Low(year), Low(now.month), Low(now.day), Low(now.hour), Low(now.minute),
                                  Low(now.second)};
    d.AddItem(tag::Clock, value);
}

}  // namespace wex
