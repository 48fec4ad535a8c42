#pragma once
// The notices shown before programming, decided from the image and the connected controller.
#include "link/Datagram.h"
#include "model/IOBuffer.h"

namespace wex {

// Remote acknowledgement is on, entries beyond the fifth are used, and the controller takes five.
bool OnlyFiveAckTransmittersNotice(const TIOBuffer& image, ControllerCaps caps);
// A Zorvalink 4 on its first firmware lacks the two newest settings.
bool NewParamsNotSupportedNotice(ControllerCaps caps);
// More used transmitters than the configured number are left out of the programming.
bool TransmittersBeyondTxsNotice(int usedTransmitters, int txs);

}  // namespace wex
