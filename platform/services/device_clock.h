#pragma once
// The device's local calendar and clock.
namespace platform {

struct LocalDateTime {
    int fullYear = 2025;
    int month = 0;       // 0 January .. 11 December
    int dayOfMonth = 1;  // 1 .. 31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    // The local date and time now.
    virtual LocalDateTime now() const = 0;

    // The weekday of a date of the Gregorian calendar, 0 Sunday .. 6
    // Saturday; month 0 January .. 11 December. A day or month past its end
    // rolls over into the next month or year, as a calendar does.
    static int weekday(int fullYear, int month, int dayOfMonth);
};

}  // namespace platform
