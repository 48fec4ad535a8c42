#include "model/TableCounts.h"

#include <algorithm>
#include <optional>

#include "model/RadioCode.h"

namespace wex {

TableCounts CountTables(const TIOBuffer& image) {
    TableCounts counts;
    for (const TransmitterRecord& entry : image.Transmitters) {
        if (const std::optional<TypedCode> typed = TransmitterType(entry.IDCode))
            ++counts.types[static_cast<std::size_t>(typed->type)];
    }
    counts.active = static_cast<int>(std::ranges::count(image.Slaves, 1));
    counts.inactive = static_cast<int>(std::ranges::count(image.Slaves, 3));
    if (image.TeleQuitEnabled == 1)
        counts.quit = static_cast<int>(kQuitTransmitterCount - std::ranges::count(image.QuitTransmitters, kEmptyCode));
    return counts;
}

}  // namespace wex
