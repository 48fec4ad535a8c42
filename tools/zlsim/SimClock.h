#pragma once
// The controller's own clock: the host's local time plus whatever the last setting moved it by.
#include <chrono>

#include "model/DayTime.h"

namespace zlsim {

class SimClock {
public:
    wex::CivilDateTime Now() const;
    void Set(const wex::CivilDateTime& time);

private:
    std::chrono::seconds offset_{0};
};

}  // namespace zlsim
