#include "tools/zlsim/ControllerImage.h"

#include <algorithm>
#include <string>

#include "link/ItemTags.h"

namespace zlsim {
namespace {

using wex::TIOBuffer;
using wex::TransmitterRecord;
using wex::Low;
using wex::High;

constexpr int kRecordsPerBlock = 200;
constexpr std::size_t kLongestTransmitterItem = 11;
static_assert(10 + kRecordsPerBlock * kLongestTransmitterItem <= wex::kFrameBufferSize,
              "a transmitter block must fit the program's receive buffer");

wex::ControllerCaps CapsOf(const Identity& id) { return {id.type, static_cast<char>(id.versionLetter)}; }

// The controller keeps external numbers when the number mode uses them, else floor and room.
bool StoresExtNumbers(const TIOBuffer& image) { return image.NumberingMode == 0 && image.ExtNumbering == 1; }

// A record as the controller stores it: length 9 with the external number, else length 7.
void AddStoredTransmitter(wex::TDataGram& d, const TIOBuffer& image, int k) {
    const TransmitterRecord& t = image.Transmitter(k);
    std::uint8_t value[9] = {Low(k), High(k), Low(t.IDCode), High(t.IDCode)};
    if (StoresExtNumbers(image)) {
        std::fill_n(value + 4, 4, ' ');
        std::copy_n(t.ExtNumber.chars.begin(), t.ExtNumber.Size(), value + 4);
        value[8] = Low(t.PagerBed);
        d.AddItem(wex::tag::Transmitter, value);
    } else {
        value[4] = Low(t.Floor);
        value[5] = Low(t.Room);
        value[6] = Low(t.PagerBed);
        d.AddItem(wex::tag::Transmitter, std::span(value, 7));
    }
}

void AddGeneral(wex::TDataGram& d, const TIOBuffer& image, const Identity& id) {
    const auto used = std::count_if(image.Transmitters.begin(), image.Transmitters.end(),
                                    [](const TransmitterRecord& t) { return t.Used(); });
    wex::AddGeneralItems(d, image, CapsOf(id), static_cast<int>(used));
    if (id.type == 4) d.AddItem(wex::tag::Last300IdBlock, std::span(&image.UniversalZLinkLast300IDBlk, 1));
}

void AddTransmitterBlock(wex::TDataGram& d, const TIOBuffer& image, int first) {
    const int last = std::min(first + kRecordsPerBlock - 1, wex::kTransmitterCount);
    for (int k = first; k <= last; ++k) AddStoredTransmitter(d, image, k);
}

// A controller with a lower-case version letter has room for 5 acknowledgement transmitters.
void AddQuitsAndSlaves(wex::TDataGram& d, const TIOBuffer& image, const Identity& id) {
    for (int i = 1; i <= CapsOf(id).quitEntries(); ++i) {
        const std::int16_t code = image.QuitTransmitters[static_cast<std::size_t>(i - 1)];
        const std::uint8_t value[] = {Low(i), Low(code), High(code)};
        d.AddItem(wex::tag::Quit, value);
    }
    wex::AddSlaveItem(d, image, 1);
    wex::AddSlaveItem(d, image, 2);
}

// Used records of the external-number form read back with floor and room 0.
void FillRecord(TransmitterRecord& t, int k, bool extNumbers) {
    t.IDCode = static_cast<std::int16_t>(0x2000 + k);
    t.PagerBed = k % 25 * 10;
    if (extNumbers) {
        t.Floor = t.Room = 0;
        t.ExtNumber.Assign(std::to_string(1000 + k));
    } else {
        t.Floor = k / 100;
        t.Room = k % 100;
    }
}

}  // namespace

void BeginFrame(wex::TDataGram& d, std::uint8_t type, const Identity& id) {
    d.Begin(type, wex::ModelLetter(id.type), id.versionNumber, id.versionLetter);
}

void FillTransmitters(TIOBuffer& image, int used) {
    for (int k = 1; k <= std::min(used, wex::kTransmitterCount); ++k)
        FillRecord(image.Transmitter(k), k, StoresExtNumbers(image));
}

void BuildReadBlock(wex::TDataGram& d, int n, const TIOBuffer& image, const Identity& id) {
    BeginFrame(d, kReadBlockTypes[n], id);
    switch (n) {
    case 0: AddGeneral(d, image, id); break;
    case 1:
    case 2:
    case 3: AddTransmitterBlock(d, image, 1 + (n - 1) * kRecordsPerBlock); break;
    case 4: AddQuitsAndSlaves(d, image, id); break;
    default: break;  // the end of the read carries nothing
    }
}

}  // namespace zlsim
