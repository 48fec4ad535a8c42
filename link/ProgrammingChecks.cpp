#include "link/ProgrammingChecks.h"

#include <algorithm>

namespace wex {

bool OnlyFiveAckTransmittersNotice(const TIOBuffer& image, ControllerCaps caps) {
    const auto& codes = image.QuitTransmitters;
    const bool beyondFive = std::any_of(codes.begin() + 5, codes.end(), [](auto code) { return code != kEmptyCode; });
    return image.TeleQuitEnabled == 1 && beyondFive && caps.lowerCaseLetter();
}

bool NewParamsNotSupportedNotice(ControllerCaps caps) { return caps.typeZL == 4 && caps.lacksNewestParams(); }

bool TransmittersBeyondTxsNotice(int usedTransmitters, int txs) { return usedTransmitters > txs; }

}  // namespace wex
