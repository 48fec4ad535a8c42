#pragma once
// Dates and times as day counts: days since 30 December 1899, the fraction being the time of day.
#include <string>

namespace wex {

struct CivilDateTime {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

double EncodeDate(int year, int month, int day);
double EncodeTime(int hour, int minute, int second);
bool IsValidTime(int hour, int minute, int second);
CivilDateTime DecodeDateTime(double value);  // rounded to the nearest second

// "dd/mm/yyyy", or "mm/dd/yyyy" with the US date format.
std::string FormatDate(double date, bool usDates);
std::string TwoDigits(int value);         // "05", "12"
std::string FormatTimeHM(double time);   // "hh:nn"
std::string FormatTimeHMS(double time);  // "hh:nn:ss"

// The local date and time now, as the two halves a stamp stores.
struct DayStamp {
    double date = 0;
    double time = 0;
};
DayStamp Now();

}  // namespace wex
