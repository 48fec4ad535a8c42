#include "tests/link_e2e/harness/CarriedImage.h"

#include <sstream>

#include "files/Wexfile.h"
#include "link/ItemTags.h"
#include "model/DayTime.h"

namespace wex::e2e {
namespace {

void VaryTransmitters(TIOBuffer& image, Numbering numbering) {
    for (int k = 1; k <= kTransmitterCount; ++k) {
        TransmitterRecord& t = image.Transmitter(k);
        t.IDCode = static_cast<std::int16_t>(0x1100 + 7 * k);
        t.PagerBed = k % 26 * 10;  // the program sends only the tens of a bed in number mode
        if (numbering == Numbering::ExtNumber) {
            t.Floor = t.Room = 0;  // what a used record of the external-number form reads back as
            t.ExtNumber.Assign("E" + std::to_string(100 + k % 900));
        } else {
            t.Floor = k % 41;
            t.Room = k % 253;
        }
    }
}

}  // namespace

const char* Name(Numbering numbering) { return numbering == Numbering::ExtNumber ? "ExtNumber" : "FloorRoom"; }

TIOBuffer VariedImage(Numbering numbering) {
    TIOBuffer image;
    image.ResetImage(3);
    int n = 0;
    for (const ByteItem& item : ByteItems()) image.*item.field = static_cast<std::uint8_t>(11 + 3 * n++);
    image.NumberingMode = numbering == Numbering::ExtNumber ? 0 : 2;
    image.ExtNumbering = numbering == Numbering::ExtNumber ? 1 : 0;
    image.TeleQuitEnabled = 1;  // else the acknowledgement transmitters go out empty
    image.NightMode = 2;
    image.NightStart = EncodeTime(21, 30, 15);
    image.NightEnd = EncodeTime(5, 45, 30);
    VaryTransmitters(image, numbering);
    for (int i = 0; i < kQuitTransmitterCount; ++i) image.QuitTransmitters[i] = static_cast<std::int16_t>(0x3000 + i);
    for (int i = 0; i < kSlaveCount; ++i) image.Slaves[i] = static_cast<std::uint8_t>(40 + 5 * i);
    return image;
}

TIOBuffer Carried(TIOBuffer image, bool programmed) {
    image.FileVersion = {};
    image.ModificationDate = image.ModificationTime = image.ProgrammingDate = image.ProgrammingTime = 0;
    image.UserField1 = image.UserField2 = image.UserField3 = {};
    image.Reserved = {};
    image.SpareFlag = 0;
    if (programmed) image.UniversalZLinkLast300IDBlk = 0;
    return image;
}

std::string DumpDifferences(const TIOBuffer& expected, const TIOBuffer& actual) {
    std::ostringstream want, got;
    DumpImage(expected, want);
    DumpImage(actual, got);
    std::istringstream wantLines(want.str()), gotLines(got.str());
    std::string out, a, b;
    while (std::getline(wantLines, a) && std::getline(gotLines, b))
        if (a != b) out += "  expected " + a + "\n  actual   " + b + "\n";
    return out;
}

}  // namespace wex::e2e
