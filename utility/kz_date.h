// A date and time: days since 30 December 1899 at midnight, the fraction being the time of
// day. Its text form is "dd-Mmm-yyyy", with " hh:mm:ss" when the time is not midnight.
#pragma once

#include <cstdint>
#include <ostream>

class String;

class kz_Date final {
public:
    kz_Date() = default;
    explicit kz_Date(double days_) : days(days_) {}
    explicit kz_Date(const char* text);
    explicit kz_Date(const String& text);
    // From parts; with clamp a day beyond the month's length is lowered to it.
    kz_Date(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
            int16_t clamp);

    // The current local date and time, to the second; today is its midnight.
    static kz_Date now();
    static kz_Date today();

    // The day number of the parts: years below 1900 are two-digit years (0..69 are
    // 2000..2069, others + 1900), months out of 1..12 carry into the year, days count on
    // from the month's start.
    static double from_parts(int16_t y, int16_t m, int16_t d, int16_t h, int16_t mi, int16_t s);
    // Year, month 1..12 and day of the date part (the day number truncated toward zero).
    void to_ymd(int16_t& y, int16_t& m, int16_t& d) const;
    // All six parts. The time of day is rounded to whole seconds first, so a time that
    // rounds to midnight is 00:00:00 of the next day.
    void to_parts(int16_t& y, int16_t& m, int16_t& d, int16_t& h, int16_t& mi, int16_t& s) const;
    // The day number of a text: day-month-year with any of "-/." (the month as a number or
    // the start of its English name), or yymmdd or yyyymmdd, then optionally a blank and
    // hh:mm:ss.
    static double parse(const char* text);
    // The text form, in one buffer shared by all dates (the next call overwrites it).
    const char* format() const;
    virtual void print(std::ostream& out) const;

    int16_t year() const;
    int16_t month() const;
    int16_t day() const;
    int16_t hour() const;
    int16_t minute() const;
    int16_t second() const;
    // Each replaces one part and rebuilds the date without clamp, so values out of range
    // roll over.
    void set_year(int16_t v);
    void set_month(int16_t v);
    void set_day(int16_t v);
    void set_hour(int16_t v);
    void set_minute(int16_t v);
    void set_second(int16_t v);
    // Adds years, months and days; with clamp a month end stays a month end and a day
    // beyond the new month's length is lowered to it. Returns 0.
    int16_t add(int16_t years, int16_t months, int16_t days_, int16_t clamp);
    // The month brought into 1..12 first; February has 29 days in years divisible by 4,
    // except 1900.
    static int16_t days_in_month(int16_t year, int16_t month);
    int16_t is_end_of_month() const;
    void to_end_of_month();
    // The self-test is not built in: says so on the standard output.
    static void test();

    double days = 0;

private:
    struct Parts {
        int16_t y, m, d, h, mi, s;
    };
    Parts parts() const;
    void rebuild(const Parts& p);
    // Changes one part of the date and time, keeping the others.
    void set_part(int16_t Parts::*field, int16_t v);
};

std::ostream& operator<<(std::ostream& out, const kz_Date& date);
