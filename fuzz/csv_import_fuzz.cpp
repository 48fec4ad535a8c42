// Any bytes as a transmitter CSV file: the import must never fail otherwise than with problems,
// and a table it accepts must come back unchanged through an export and a second import.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/TransmitterCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const wex::TIOBuffer base = [] {
        wex::TIOBuffer image;
        image.ResetImage(3);
        image.TeleQuitEnabled = 1;
        image.QuitTransmitters[0] = 77;
        return image;
    }();
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const wex::CsvImport imported = wex::TransmittersFromCsv(csv, base, 500);
    if (!imported.Ok()) return 0;
    wex::TIOBuffer image = base;
    image.Transmitters = imported.table;
    const wex::CsvImport again = wex::TransmittersFromCsv(wex::TransmittersToCsv(image), base, 500);
    if (!again.Ok() || again.table != imported.table) std::abort();
    return 0;
}
