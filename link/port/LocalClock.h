#pragma once
// The PC's local date and time, the clock the engine stamps and sets the controller with.
#include "model/DayTime.h"

namespace wex {

CivilDateTime LocalClock();

}  // namespace wex
