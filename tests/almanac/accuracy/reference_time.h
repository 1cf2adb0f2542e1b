#pragma once
// Dates and time scales of the reference computation. Instants are Julian
// days in UT unless a name says TT.
namespace accuracy {

struct Date {
    int year;
    int month;  // 1 January .. 12 December
    int day;
};

// Indian Standard Time is UTC + 5:30.
inline constexpr double kIstOffsetDays = 5.5 / 24.0;
inline constexpr double kMinutesPerDay = 1440.0;

// Julian day (UT) of 00:00 IST, when the civil day `date` begins.
double istMidnightUt(Date date);
Date nextDate(Date date);
int daysInMonth(int year, int month);

// TT for a UT instant.
double terrestrialTime(double jdUt);

}  // namespace accuracy
