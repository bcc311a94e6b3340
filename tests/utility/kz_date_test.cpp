/*
 * Checks a date type that stores one double: whole days counted from 30 December 1899, with the
 * time of day as the fraction. from_parts turns calendar parts into that number and to_ymd turns
 * it back, and the setters, add, format and parse are checked through the same two directions.
 * Parts out of range mostly roll over into the neighbouring month or year, unless a clamp argument
 * holds the day at the month's end. The C++ calendar types serve as an independent reference, and
 * a final table covers the two rounding functions.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "platform/win16/clock.h"
#include "support.h"
#include "utility/kz_date.h"
#include "utility/rounding.h"
#include "utility/string.h"

namespace {

using namespace std::chrono;

struct Ymd {
    int16_t y, m, d;
    bool operator==(const Ymd&) const = default;
};

Ymd ymd_of(double days) {
    Ymd r{};
    kz_Date(days).to_ymd(r.y, r.m, r.d);
    return r;
}

TEST(KzDate, SerialNumbers) {
    EXPECT_EQ(kz_Date::from_parts(1900, 1, 1, 0, 0, 0), 2);
    // January and February 1900 have 31 + 28 = 59 days, so 1 March is 2 + 59 = 61.
    EXPECT_EQ(kz_Date::from_parts(1900, 3, 1, 0, 0, 0), 61);
    EXPECT_EQ(kz_Date::from_parts(2000, 2, 29, 0, 0, 0), 36585);
    EXPECT_EQ(kz_Date::from_parts(2001, 1, 15, 0, 0, 0), 36906);
    // The year 1899 lands 1900 years later, so from_parts does not return day 0 for the date that
    // day 0 stands for.
    EXPECT_EQ(kz_Date::from_parts(1899, 12, 30, 0, 0, 0), kz_Date::from_parts(3799, 12, 30, 0, 0, 0));
    EXPECT_EQ(kz_Date::from_parts(1899, 12, 30, 12, 0, 0) - kz_Date::from_parts(1899, 12, 30, 0, 0, 0), 0.5);
    EXPECT_EQ(ymd_of(0), (Ymd{1899, 12, 30}));
    EXPECT_EQ(ymd_of(-1), (Ymd{1899, 12, 29}));
    // The day is cut toward zero, not down: -0.5 still belongs to day 0.
    EXPECT_EQ(ymd_of(-0.5), (Ymd{1899, 12, 30}));
}

TEST(KzDate, TwoDigitYearsAndMonthsOutOfRange) {
    // Years 0 to 69 fall in the 2000s and 70 to 99 in the 1900s. Month 0 is December of the year
    // before, so -12 is the December one year earlier still, and day 0 is the last day of the
    // month before.
    struct Case {
        int16_t y, m, d;
        Ymd want;
    } cases[] = {
        {0, 1, 1, {2000, 1, 1}},     {69, 6, 1, {2069, 6, 1}},   {70, 6, 1, {1970, 6, 1}},
        {99, 12, 31, {1999, 12, 31}}, {2000, 13, 1, {2001, 1, 1}}, {2000, 24, 1, {2001, 12, 1}},
        {2000, 0, 1, {1999, 12, 1}},  {2000, -1, 1, {1999, 11, 1}}, {2000, -12, 1, {1998, 12, 1}},
        {2000, 1, 32, {2000, 2, 1}},  {2000, 3, 0, {2000, 2, 29}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ymd_of(kz_Date::from_parts(c.y, c.m, c.d, 0, 0, 0)), c.want) << c.y << "-" << c.m << "-" << c.d;
}

TEST(KzDate, EveryDayFrom1900To2099MatchesTheCalendar) {
    const sys_days epoch = sys_days(year{1899} / December / 30);
    for (sys_days day = sys_days(year{1900} / January / 1); day <= sys_days(year{2099} / December / 31); day += days{1}) {
        const year_month_day ymd(day);
        const auto y = int16_t(int(ymd.year()));
        const auto m = int16_t(unsigned(ymd.month()));
        const auto d = int16_t(unsigned(ymd.day()));
        const double serial = double((day - epoch).count());
        // Fatal checks stop at the first wrong day. One shifted leap day would otherwise be
        // reported for each of the thousands of days after it.
        ASSERT_EQ(kz_Date::from_parts(y, m, d, 0, 0, 0), serial) << y << "-" << m << "-" << d;
        ASSERT_EQ(ymd_of(serial), (Ymd{y, m, d})) << serial;
        // Adding 18 hours must not push the date on, as rounding to the nearest day would.
        ASSERT_EQ(ymd_of(serial + 0.75), (Ymd{y, m, d}));
    }
}

TEST(KzDate, DaysInMonth) {
    struct Case {
        // Months past 12 carry into later years: month 14 of 1999 is February 2000 with 29 days,
        // and month 26 is February 2001 with 28.
        int16_t y, m, len;
    } cases[] = {{2000, 2, 29}, {1996, 2, 29}, {1900, 2, 28}, {1999, 2, 28}, {2100, 2, 29},
                 {1999, 4, 30}, {1999, 12, 31}, {1999, 0, 31}, {1999, 14, 29}, {1999, 26, 28}};
    for (const Case& c : cases) EXPECT_EQ(kz_Date::days_in_month(c.y, c.m), c.len) << c.y << "/" << c.m;
}

TEST(KzDate, FormatWithAndWithoutTime) {
    EXPECT_STREQ(kz_Date(0.0).format(), "30-Dec-1899");
    // The time is printed only when it is not midnight, so the text has two lengths.
    EXPECT_STREQ(kz_Date(0.5).format(), "30-Dec-1899 12:00:00");
    EXPECT_STREQ(kz_Date(2001, 1, 5, 0, 0, 0, 0).format(), "05-Jan-2001");
    EXPECT_STREQ(kz_Date(2001, 1, 5, 0, 0, 1, 0).format(), "05-Jan-2001 00:00:01");
    EXPECT_STREQ(kz_Date(1999, 12, 31, 23, 59, 59, 0).format(), "31-Dec-1999 23:59:59");
    EXPECT_EQ(test::text_of(kz_Date(36906.0)), "15-Jan-2001");
}

TEST(KzDate, TimesCarryInsteadOfShowingSecond60) {
    for (int32_t second = 0; second < 86400; ++second) {
        // Most multiples of 1/86400 have no exact binary form and may lie a little below the true
        // second. The parts must be rounded to the nearest second, since cutting off would show
        // the second before.
        const kz_Date date(36906.0 + second / 86400.0);
        ASSERT_EQ(date.hour() * 3600 + date.minute() * 60 + date.second(), second) << date.format();
    }
    const kz_Date almost(36906.0 + 86399.7 / 86400.0);  // rounds to the next midnight
    EXPECT_STREQ(almost.format(), "16-Jan-2001");
    // 119.9 seconds round to 120, which has to appear as minute 2, second 0. Rounding the seconds
    // by themselves would give 60.
    EXPECT_EQ(kz_Date(36906.0 + 119.9 / 86400.0).second(), 0);
    EXPECT_EQ(kz_Date(36906.0 + 119.9 / 86400.0).minute(), 2);
}

TEST(KzDate, Parse) {
    const double eve = kz_Date::from_parts(1999, 12, 31, 0, 0, 0);
    // Parts with separators are read as day, month, year, and digits without separators as year,
    // month, day. A shortened month name takes the first month that fits, so "Ju" is June and "J"
    // is January.
    struct Case {
        const char* text;
        double want;
    } cases[] = {
        {"31-12-1999", eve},
        {"31/12/99", eve},
        {"31.Dec.1999", eve},
        {"31-December-1999 12:00:00", eve + 0.5},
        {"991231", eve},
        {"19991231", eve},
        {"31-12/1999", eve},
        {"15-Jan-2000", kz_Date::from_parts(2000, 1, 15, 0, 0, 0)},
        {"15-Ju-2000", kz_Date::from_parts(2000, 6, 15, 0, 0, 0)},
        {"15-J-2000", kz_Date::from_parts(2000, 1, 15, 0, 0, 0)},
        {"15-Xyz-2000", kz_Date::from_parts(2001, 1, 15, 0, 0, 0)},  // month 13 rolls over
        {"15-jan-2000", kz_Date::from_parts(2001, 1, 15, 0, 0, 0)},  // names compare with case
        {"01-02-2003 04:05:06", kz_Date::from_parts(2003, 2, 1, 4, 5, 6)},
    };
    for (const Case& c : cases) EXPECT_EQ(kz_Date::parse(c.text), c.want) << c.text;
    EXPECT_EQ(kz_Date(String("31-12-1999")).days, eve);
}

// Texts of none of the parser's forms give a date that is left open; what holds is that
// the parser reads nothing past the text. Each text lies in a heap block of its own exact
// size, so that the sanitizer build reports any read beyond its end.
TEST(KzDate, OddTextsParseWithinTheTextUnderTheSanitizers) {
    for (const char* t : {"", "-", "12-", "1-2", "abc", "2024", " ", "1-2-3 4", "1-2-3 04:0", "x.y.z"}) {
        // The size counts the closing zero, which the parser may read, and nothing beyond it.
        const size_t size = std::strlen(t) + 1;
        const std::unique_ptr<char[]> text(new char[size]);
        std::memcpy(text.get(), t, size);
        kz_Date::parse(text.get());
    }
    kz_Date::parse(nullptr);
    // A missing year counts as 0, which from_parts places in 2000.
    EXPECT_EQ(kz_Date::parse("1-2"), kz_Date::from_parts(0, 2, 1, 0, 0, 0));
}

TEST(KzDate, SettersRollOver) {
    kz_Date d(2000, 1, 31, 10, 0, 0, 0);
    // Each setter changes one part and carries what overflows. Month 13 moves 31 January to the
    // next year, and day 32 of that January then becomes 1 February.
    d.set_month(13);
    EXPECT_STREQ(d.format(), "31-Jan-2001 10:00:00");
    d.set_day(32);
    EXPECT_STREQ(d.format(), "01-Feb-2001 10:00:00");
    d.set_hour(0);
    d.set_second(5);
    d.set_minute(1);
    d.set_year(2004);
    EXPECT_STREQ(d.format(), "01-Feb-2004 00:01:05");
    // The last constructor argument chooses between the two rules for 30 February 2000: 1 stops at
    // the 29th, 0 rolls on to 1 March.
    EXPECT_EQ(kz_Date(2000, 2, 30, 0, 0, 0, 1).day(), 29);  // clamped construction
    EXPECT_EQ(kz_Date(2000, 2, 30, 0, 0, 0, 0).month(), 3);
}

TEST(KzDate, AddAndMonthEnds) {
    // Without clamp, 31 January 2001 plus a month is first 31 February, three days past the 28th,
    // hence 3 March. With clamp, a month end maps to a month end even when the new month is
    // longer, as 30 April to 31 May.
    struct Case {
        Ymd from;
        int16_t years, months, days, clamp;
        Ymd want;
    } cases[] = {
        {{2001, 1, 31}, 0, 1, 0, 1, {2001, 2, 28}},
        {{2000, 1, 31}, 0, 1, 0, 1, {2000, 2, 29}},
        {{2001, 4, 30}, 0, 1, 0, 1, {2001, 5, 31}},   // month ends stay month ends
        {{2001, 1, 31}, 0, 1, 0, 0, {2001, 3, 3}},    // without clamp the day rolls on
        {{2000, 2, 29}, 1, 0, 0, 1, {2001, 2, 28}},
        {{2001, 3, 15}, 0, 0, 20, 0, {2001, 4, 4}},
        {{2001, 11, 10}, 0, 3, 0, 1, {2002, 2, 10}},
        {{2001, 3, 10}, 0, -3, 0, 1, {2000, 12, 10}},
    };
    for (const Case& c : cases) {
        kz_Date d(c.from.y, c.from.m, c.from.d, 6, 0, 0, 0);
        EXPECT_EQ(d.add(c.years, c.months, c.days, c.clamp), 0);
        Ymd got{};
        d.to_ymd(got.y, got.m, got.d);
        EXPECT_EQ(got, c.want) << c.from.y << "-" << c.from.m << "-" << c.from.d;
        // The time of day has to survive the calendar arithmetic.
        EXPECT_EQ(d.hour(), 6);
    }
    kz_Date end(2001, 2, 10, 0, 0, 0, 0);
    EXPECT_EQ(end.is_end_of_month(), 0);
    end.to_end_of_month();
    EXPECT_EQ(end.day(), 28);
    EXPECT_EQ(end.is_end_of_month(), 1);
}

TEST(KzDate, NowReadsTheLocalClock) {
    // The clock is read as local time, so the zone is set to UTC, and tzset makes the C library
    // take it up before the first reading.
    test::ScopedEnv tz("TZ", "UTC");
    ::tzset();
    const int32_t before = crt::time(nullptr);
    const kz_Date now = kz_Date::now();
    const int32_t after = crt::time(nullptr);
    // 25569 is the serial number of 1 January 1970. The readings before and after bracket now, and
    // 1e-9 days, under a tenth of a millisecond, absorbs rounding in the division.
    EXPECT_GE(now.days, 25569 + before / 86400.0 - 1e-9);
    EXPECT_LE(now.days, 25569 + after / 86400.0 + 1e-9);
    EXPECT_EQ(kz_Date::today().days, std::floor(now.days));
}

TEST(KzDate, SelfTestMessage) {
    // Capture has to start before the call, since earlier output cannot be recovered.
    testing::internal::CaptureStdout();
    kz_Date::test();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "kz_Date::test :  Undefine NDEBUG to test\n");
}

TEST(Rounding, Pairs) {
    // The two functions treat halves differently: round_to takes -2.5 up to -2, round_nearest
    // takes it away from zero to -3. round_nearest also counts a value just short of a half as a
    // half: 1e-11 below goes up, 2e-10 below does not. Negative places round to tens or hundreds,
    // so 1234.5 at -2 gives 1200.
    struct Case {
        double x;
        int16_t places;
        double to, nearest;
    } cases[] = {
        {2.5, 0, 3, 3},          {-2.5, 0, -2, -3},     {2.49999999999, 0, 2, 3}, {2.4999999998, 0, 2, 2},
        {2.345, -1, 0, 2},       {0.125, 2, 0.13, 0},   {-0.4, 0, -0, -0},        {1234.5, -2, 1200, 1235},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(round_to(c.x, c.places), c.to) << c.x << " " << c.places;
        EXPECT_EQ(round_nearest(c.x), c.nearest) << c.x;
    }
}

}  // namespace
