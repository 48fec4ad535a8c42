#include "tools/zlsim/SimClock.h"

#include <ctime>

namespace zlsim {
namespace {

using namespace std::chrono;

// Civil times are counted as if they were UTC: only differences between two of them matter.
sys_seconds Seconds(const wex::CivilDateTime& c) {
    const sys_days date{year{c.year} / month{static_cast<unsigned>(c.month)} / day{static_cast<unsigned>(c.day)}};
    return date + hours{c.hour} + minutes{c.minute} + seconds{c.second};
}

wex::CivilDateTime Civil(sys_seconds s) {
    const sys_days day = floor<days>(s);
    const year_month_day ymd{day};
    const hh_mm_ss hms{s - day};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())};
}

sys_seconds HostNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return Seconds({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

}  // namespace

wex::CivilDateTime SimClock::Now() const { return Civil(HostNow() + offset_); }

void SimClock::Set(const wex::CivilDateTime& time) { offset_ = Seconds(time) - HostNow(); }

}  // namespace zlsim
