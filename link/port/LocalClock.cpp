#include "link/port/LocalClock.h"

namespace wex {

CivilDateTime LocalClock() {
    const DayStamp now = Now();
    return DecodeDateTime(now.date + now.time);
}

}  // namespace wex
