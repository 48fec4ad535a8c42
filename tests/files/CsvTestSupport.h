#pragma once
// What the transmitter CSV tests share: the header line, the image they import into, and how a
// problem names itself when a case fails.
#include <ostream>

#include "files/TransmitterCsv.h"

namespace wex {

inline constexpr const char* kHeader = "Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber\r\n";

inline TIOBuffer Defaults() {
    TIOBuffer image;
    image.ResetImage(3);
    return image;
}

inline void PrintTo(const CsvProblem& p, std::ostream* os) {
    *os << "line " << p.line << " column " << p.column << " reason " << static_cast<int>(p.reason) << " value "
        << p.value << " text " << p.text;
}

}  // namespace wex
