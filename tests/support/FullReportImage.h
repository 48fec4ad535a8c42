#pragma once
// A configuration that fills the whole report: 500 transmitters of all three types with floors,
// rooms, beds and groups, 32 acknowledgement transmitters, notes, stamps and a night window.
#include "model/DayTime.h"
#include "model/IOBuffer.h"
#include "model/RadioCode.h"

namespace wex::test {

inline TIOBuffer FullReportImage(int numberingMode = 1) {
    TIOBuffer image;
    image.ResetImage(3);
    image.NumberingMode = static_cast<std::uint8_t>(numberingMode);
    image.ExtNumbering = 1;
    for (int k = 1; k <= kTransmitterCount; ++k) {
        TransmitterRecord& entry = image.Transmitter(k);
        entry.IDCode = EncodeIDCode(k % 3, k * 7 % 4000);
        entry.Floor = k % 12;
        entry.Room = k % 250;
        entry.PagerBed = k % 240;
        entry.ExtNumber.Assign(std::to_string(1000 + k));
    }
    image.TeleQuitEnabled = 1;
    for (std::size_t i = 0; i < kQuitTransmitterCount; ++i) image.QuitTransmitters[i] = static_cast<std::int16_t>(200 * i + 3);
    for (std::size_t j = 0; j < kSlaveCount; ++j) image.Slaves[j] = j % 3 == 0 ? 1 : 3;
    image.UserField1.Assign("Residence Les Tilleuls");
    image.UserField2.Assign("Aile B, 2e etage");
    image.RS232Function = 7;  // ESPA, which switches by night
    image.NightMode = 1;
    image.NightStart = EncodeTime(21, 30, 0);
    image.ModificationDate = EncodeDate(2025, 12, 24);
    image.ModificationTime = EncodeTime(17, 5, 0);
    image.ProgrammingDate = EncodeDate(2025, 12, 23);
    image.ProgrammingTime = EncodeTime(8, 45, 0);
    return image;
}

}  // namespace wex::test
