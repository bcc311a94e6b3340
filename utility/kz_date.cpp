/*
 * Converts between a day number with a fraction and the six calendar parts. Reading goes through
 * parts(), which rounds the time and splits the date with to_ymd. Setters change one part and hand
 * all six back to from_parts, and parse ends there too, so two-digit years and out-of-range values
 * are resolved in one place. The stored state is the day number alone; the text of format lives in
 * a static buffer outside the object.
 */
#include "utility/kz_date.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/win16/clock.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "platform/win16/wvsprintf.h"
#include "utility/rounding.h"
#include "utility/string.h"

namespace {

// Index 0 repeats December; 1 to 12 are January to December.
const int16_t month_lengths[13] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const month_names[13] = {"December", "January", "February", "March",     "April",
                                     "May",      "June",    "July",     "August",    "September",
                                     "October",  "November", "December"};
constexpr const char* date_separators = "-/.";

// Brings the month into 1..12, carrying into the year (month 0 is December before).
void normalize_month(int32_t& y, int32_t& m) {
    if (m > 12) {
        // Month 14 adds 13 / 12 = 1 year and becomes 2. Month 24 also adds 1, not 2, since its
        // remainder 0 stands for December.
        y += (m - 1) / 12;
        m %= 12;
        if (m == 0) m = 12;
    } else if (m < 1) {
        // Month 0 takes off one year and becomes 12; month -12 takes off two and becomes 12 as
        // well.
        y -= (-m) / 12 + 1;
        m = m % 12 + 12;
    }
}

// The characters of text from pos, at most len of them; empty past the end.
std::string_view part(std::string_view text, size_t pos, size_t len = std::string_view::npos) {
    // substr throws when pos is beyond the end, so a short text is caught here, and number then
    // reads the absent field as 0.
    return pos < text.size() ? text.substr(pos, len) : std::string_view();
}

// A decimal integer from at most the first 9 characters: leading blanks, digits up to the
// first other character.
int32_t number(std::string_view text) {
    // Nine digits stay below 1,000,000,000, so v cannot overflow 32 bits.
    text = text.substr(0, 9);
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    int32_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
    return negative ? -v : v;
}

// The first month whose name begins with the text (compared with its case); 13 for none.
int32_t month_by_name(std::string_view name) {
    // The search runs in calendar order, so "Ma" is March and "Ju" is June. An empty name would
    // match January; parse tests for it before calling.
    for (int32_t m = 1; m <= 12; ++m)
        if (std::string_view(month_names[m]).substr(0, name.size()) == name) return m;
    return 13;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Keeps the low 16 bits: 70000 becomes 4464.
int16_t low16(int32_t v) { return int16_t(uint16_t(uint32_t(v))); }

}  // namespace

kz_Date::kz_Date(const char* text) : days(parse(text)) {}

kz_Date::kz_Date(const String& text) : days(parse(text.c_str())) {}

kz_Date::kz_Date(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
                 int16_t clamp) {
    if (clamp) {
        // The year may still have two digits here. Adding 1900 or 2000 does not change its
        // remainder by 4, so 96 gives the same February as 1996.
        const int16_t len = days_in_month(year, month);
        if (day > len) day = len;
    }
    days = from_parts(year, month, day, hour, minute, second);
}

kz_Date kz_Date::now() {
    const int32_t t = crt::time(nullptr);
    const crt::tm* lt = crt::localtime(&t);
    // Without a local time the result is day 0.
    if (!lt) return kz_Date();
    return kz_Date(from_parts(int16_t(lt->tm_year + 1900), int16_t(lt->tm_mon + 1), lt->tm_mday, lt->tm_hour,
                              lt->tm_min, lt->tm_sec));
}

kz_Date kz_Date::today() { return kz_Date(crt::floor(now().days)); }

double kz_Date::from_parts(int16_t y16, int16_t m16, int16_t d, int16_t h, int16_t mi, int16_t s) {
    int32_t y = y16;
    int32_t m = m16;
    // The century is added before the month carries: year 69 with month 13 becomes January 2070,
    // while carrying first would make it 70 and so 1970.
    if (y < 1900) y += y < 70 ? 2000 : 1900;
    normalize_month(y, m);
    int32_t Y, M;
    // January and February count as the last months of the year before, which puts the leap day at
    // the end of the counted year.
    if (m > 2) {
        Y = y;
        M = m + 1;
    } else {
        Y = y - 1;
        M = m + 13;
    }
    // The integer divisions must stay separate, as each drops its own remainder. For 1 January
    // 1900, Y is 1899 and M is 14: 693609 + 428 + 1 + 1720997 - 18 + 4 - 2415019 = 2, two days
    // after 30 December 1899.
    const int32_t whole = (1461 * Y) / 4 + (153 * M) / 5 + d + 1720997 - Y / 100 + (Y / 100) / 4 - 2415019;
    // Hours, minutes and seconds are not limited: 18 hours add 0.75, and 25 hours run into the
    // next day.
    return whole + (3600 * int32_t(h) + 60 * int32_t(mi) + s) / 86400.0;
}

void kz_Date::to_ymd(int16_t& y, int16_t& m, int16_t& d) const {
    // Wide arithmetic: the results equal the 32-bit ones for every date that fits.
    const int64_t j = ftoi64(days) + 2415019;
    // 400 Gregorian years have 146097 days, so a counts centuries; a - a / 4 below restores the
    // leap days that century years skip.
    const int64_t a = (4 * j - 7468865) / 146097;
    const int64_t b = j + 1 + a - a / 4 + 1524;
    const int64_t c = (100 * b - 12210) / 36525;
    const int64_t dd = 365 * c + c / 4;
    const int64_t e = (10000 * (b - dd)) / 306001;
    d = int16_t(b - dd - (153 * e) / 5);
    // e is the M of from_parts, 4 for March up to 15 for February. Day 2 gives e = 14, so month
    // 13, which becomes January, and c - 4715 = 1900 stays the year.
    int64_t month = e - 1;
    if (month > 12) month -= 12;
    int64_t year = c - 4715;
    if (month > 2) --year;
    m = int16_t(month);
    y = int16_t(year);
}

kz_Date::Parts kz_Date::parts() const {
    Parts p{};
    const double whole = std::trunc(days);
    const double f = days - whole;
    int32_t secs = 24 * f > 0 ? ftoi32(round_nearest(f * 86400)) : 0;
    // A fraction of 0.999999 is 86399.9 seconds and rounds to 86400, so the date has to come from
    // the next day.
    if (secs >= 86400) {
        kz_Date(whole + 1).to_ymd(p.y, p.m, p.d);
        secs -= 86400;
    } else {
        to_ymd(p.y, p.m, p.d);
    }
    p.h = int16_t(secs / 3600);
    p.mi = int16_t(secs / 60 % 60);
    p.s = int16_t(secs % 60);
    return p;
}

void kz_Date::rebuild(const Parts& p) { days = from_parts(p.y, p.m, p.d, p.h, p.mi, p.s); }

void kz_Date::to_parts(int16_t& y, int16_t& m, int16_t& d, int16_t& h, int16_t& mi, int16_t& s) const {
    const Parts p = parts();
    y = p.y;
    m = p.m;
    d = p.d;
    h = p.h;
    mi = p.mi;
    s = p.s;
}

double kz_Date::parse(const char* text) {
    const std::string_view t(text ? text : "");
    const size_t blank = t.find(' ');
    const std::string_view date = t.substr(0, blank);
    int32_t y, m, d;
    const size_t first = date.find_first_of(date_separators);
    // With separators the day comes first; without them the year does, and the length of the date
    // tells two year digits from four.
    if (first != std::string_view::npos) {
        d = number(date.substr(0, first));
        const size_t second = date.find_first_of(date_separators, first + 1);
        const std::string_view month_text =
            part(date, first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
        m = !month_text.empty() && is_letter(month_text[0]) ? month_by_name(month_text) : number(month_text);
        // Without a second separator the month takes the rest and the year is 0, so "5-Mar" is 5
        // March 2000.
        y = second == std::string_view::npos ? 0 : number(part(date, second + 1));
    } else if (date.size() == 6) {
        y = number(part(date, 0, 2));
        m = number(part(date, 2, 2));
        d = number(part(date, 4, 2));
    } else {
        y = number(part(date, 0, 4));
        m = number(part(date, 4, 2));
        d = number(part(date, 6, 2));
    }
    int32_t h = 0, mi = 0, s = 0;
    if (blank != std::string_view::npos) {
        // The offsets 1, 4 and 7 assume two-digit fields with one character between them,
        // whichever it is. In "12:30" the seconds are absent and read as 0.
        h = number(part(t, blank + 1, 2));
        mi = number(part(t, blank + 4, 2));
        s = number(part(t, blank + 7, 2));
    }
    return from_parts(low16(y), low16(m), low16(d), low16(h), low16(mi), low16(s));
}

const char* kz_Date::format() const {
    static std::string text;
    const Parts p = parts();
    const std::string month(month_names[p.m >= 1 && p.m <= 12 ? p.m : 0], 3);
    // None of the three is negative, so a sum of 0 means that all are 0.
    if (p.h + p.mi + p.s == 0) text = wvsprintf_text("%02d-%3s-%04d", p.d, month, p.y);
    else text = wvsprintf_text("%02d-%3s-%04d %02d:%02d:%02d", p.d, month, p.y, p.h, p.mi, p.s);
    return text.c_str();
}

void kz_Date::print(std::ostream& out) const { out << format(); }

std::ostream& operator<<(std::ostream& out, const kz_Date& date) {
    date.print(out);
    return out;
}

int16_t kz_Date::year() const { return parts().y; }
int16_t kz_Date::month() const { return parts().m; }
int16_t kz_Date::day() const { return parts().d; }
int16_t kz_Date::hour() const { return parts().h; }
int16_t kz_Date::minute() const { return parts().mi; }
int16_t kz_Date::second() const { return parts().s; }

// The change takes effect at once: setting month 2 on 31 January 1997 gives 3 March, and a day set
// afterwards applies to March. The time passes through parts() and loses its fraction of a second.
void kz_Date::set_part(int16_t Parts::*field, int16_t v) {
    Parts p = parts();
    p.*field = v;
    rebuild(p);
}

void kz_Date::set_year(int16_t v) { set_part(&Parts::y, v); }
void kz_Date::set_month(int16_t v) { set_part(&Parts::m, v); }
void kz_Date::set_day(int16_t v) { set_part(&Parts::d, v); }
void kz_Date::set_hour(int16_t v) { set_part(&Parts::h, v); }
void kz_Date::set_minute(int16_t v) { set_part(&Parts::mi, v); }
void kz_Date::set_second(int16_t v) { set_part(&Parts::s, v); }

int16_t kz_Date::add(int16_t years, int16_t months, int16_t days_, int16_t clamp) {
    // Plain days need no calendar, and adding them directly keeps the time of day without rounding
    // it to seconds.
    if (!clamp && years == 0 && months == 0) {
        days += days_;
        return 0;
    }
    const Parts p = parts();
    const int16_t old_length = days_in_month(p.y, p.m);
    int32_t y = p.y + years;
    int32_t m = p.m + months;
    int32_t d = p.d + days_;
    normalize_month(y, m);
    if (clamp) {
        const int16_t length = days_in_month(low16(y), low16(m));
        // With clamp, 28 February 1997 plus one month is 31 March, because the start was a month
        // end; 30 January plus one month is lowered to 28 February.
        if ((years || months) && p.d == old_length) d = length;
        else if (d > length) d = length;
    }
    days = from_parts(low16(y), low16(m), low16(d), p.h, p.mi, p.s);
    return 0;
}

int16_t kz_Date::days_in_month(int16_t year, int16_t month) {
    int32_t y = year;
    int32_t m = month;
    normalize_month(y, m);
    if (m == 2 && y % 4 == 0 && y != 1900) return 29;
    return month_lengths[m];
}

int16_t kz_Date::is_end_of_month() const {
    const Parts p = parts();
    return p.d == days_in_month(p.y, p.m);
}

// The time of day is kept, in whole seconds, since rebuild takes all six parts.
void kz_Date::to_end_of_month() {
    Parts p = parts();
    p.d = days_in_month(p.y, p.m);
    rebuild(p);
}

void kz_Date::test() { std::cout << "kz_Date::test :  Undefine NDEBUG to test" << std::endl; }
