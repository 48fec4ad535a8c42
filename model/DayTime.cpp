#include "model/DayTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace wex {
namespace {

using namespace std::chrono;
constexpr sys_days kEpoch = year{1899} / December / 30;

}  // namespace

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

double EncodeDate(int y, int m, int d) {
    const sys_days day = year{y} / month{static_cast<unsigned>(m)} / d;
    return static_cast<double>((day - kEpoch).count());
}

bool IsValidTime(int h, int m, int s) { return h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60; }

double EncodeTime(int h, int m, int s) { return (h * 3600 + m * 60 + s) / 86400.0; }

CivilDateTime DecodeDateTime(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 3e6) value = 0;  // junk stamps show as the epoch
    const auto totalSeconds = static_cast<long long>(std::llround(value * 86400.0));
    long long days = totalSeconds / 86400;
    long long secs = totalSeconds % 86400;
    if (secs < 0) { secs += 86400; --days; }
    const year_month_day ymd{kEpoch + std::chrono::days{days}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(secs / 3600),
            static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60)};
}

std::string FormatDate(double date, bool usDates) {
    const CivilDateTime c = DecodeDateTime(date);
    const std::string dd = TwoDigits(c.day), mm = TwoDigits(c.month);
    return (usDates ? mm + "/" + dd : dd + "/" + mm) + "/" + std::to_string(c.year);
}

std::string FormatTimeHM(double time) {
    const CivilDateTime c = DecodeDateTime(time);
    return TwoDigits(c.hour) + ":" + TwoDigits(c.minute);
}

std::string FormatTimeHMS(double time) {
    const CivilDateTime c = DecodeDateTime(time);
    return FormatTimeHM(time) + ":" + TwoDigits(c.second);
}

DayStamp Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);  // the thread-safe form has its arguments the other way round there
#else
    localtime_r(&t, &local);
#endif
    return {EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            EncodeTime(local.tm_hour, local.tm_min, local.tm_sec)};
}

}  // namespace wex
