#pragma once
// Waiting on the window's controller link without windows (tests, benchmarks): the event loop
// runs until the engine reaches the state asked for.
#include <functional>

namespace wex {

class SerialLink;

// Runs the event loop until `done` holds after an event of the link, or until `quietMs` pass in
// which the engine exchanged no datagram of an operation. Returns whether `done` holds.
bool RunLinkUntil(SerialLink& link, const std::function<bool()>& done, int quietMs);

}  // namespace wex
