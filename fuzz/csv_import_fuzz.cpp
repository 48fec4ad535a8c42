// Any bytes, read two ways. As a transmitter CSV file: the import never fails otherwise than with
// problems, and a table it accepts comes back unchanged through an export and a second import. As
// the transmitter table of an image (a file or a read may hold any value): its export comes back
// unchanged through an import into that same image.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "files/TransmitterCsv.h"

namespace {

const wex::TIOBuffer& Base() {
    static const wex::TIOBuffer base = [] {
        wex::TIOBuffer image;
        image.ResetImage(3);
        image.TeleQuitEnabled = 1;
        image.QuitTransmitters[0] = 77;
        return image;
    }();
    return base;
}

void CsvComesBack(std::string_view csv) {
    const wex::CsvImport imported = wex::TransmittersFromCsv(csv, Base(), 500);
    if (!imported.Ok()) return;
    wex::TIOBuffer image = Base();
    image.Transmitters = imported.table;
    const wex::CsvImport again = wex::TransmittersFromCsv(wex::TransmittersToCsv(image), Base(), 500);
    if (!again.Ok() || again.table != imported.table) std::abort();
}

// The bytes fill the entries field by field, as the record stores them, from entry 1 on.
void ImageComesBack(const std::uint8_t* data, std::size_t size) {
    wex::TIOBuffer image = Base();
    for (auto& t : image.Transmitters) {
        for (auto* field : {static_cast<void*>(&t.IDCode), static_cast<void*>(&t.Floor), static_cast<void*>(&t.Room),
                            static_cast<void*>(&t.PagerBed)}) {
            const std::size_t n = std::min(size, field == &t.IDCode ? sizeof t.IDCode : sizeof t.Floor);
            std::memcpy(field, data, n);
            data += n, size -= n;
        }
        const std::size_t n = std::min(size, sizeof t.ExtNumber);
        std::memcpy(&t.ExtNumber, data, n);
        data += n, size -= n;
        if (size == 0) break;
    }
    const wex::CsvImport imported = wex::TransmittersFromCsv(wex::TransmittersToCsv(image), image, 500);
    if (!imported.Ok() || imported.table != image.Transmitters) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CsvComesBack(std::string_view(reinterpret_cast<const char*>(data), size));
    ImageComesBack(data, size);
    return 0;
}
