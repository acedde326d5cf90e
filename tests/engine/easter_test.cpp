// Easter for every year of the range, against the epact reckoning of the
// Gregorian calendar written out here on its own, and the days that hang on it.
#include "calendar.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// the Paschal full moon from the golden number and the epact, with the
// solar and lunar corrections of the Gregorian reform; Easter is the
// Sunday after it. Returns the day of March (32 and on for April).
int epact_easter(int y)
{
	int golden = y % 19 + 1;
	int century = y / 100 + 1;
	int solar = 3 * century / 4 - 12;
	int lunar = (8 * century + 5) / 25 - 5;
	int sunday = 5 * y / 4 - solar - 10;
	int epact = (11 * golden + 20 + lunar - solar) % 30;
	if (epact < 0)
		epact += 30;
	if ((epact == 25 && golden > 11) || epact == 24)
		epact++;
	int moon = 44 - epact;
	if (moon < 21)
		moon += 30;
	return moon + 7 - (sunday + moon) % 7;
}

// Zeller's congruence, 0 for Sunday
int zeller(int y, int m, int d)
{
	if (m < 3) {
		m += 12;
		y--;
	}
	int h = (d + 13 * (m + 1) / 5 + y % 100 + y % 100 / 4 + y / 100 / 4 + 5 * (y / 100)) % 7;
	return (h + 6) % 7;
}

TEST(Easter, EveryYearAgreesWithTheEpactReckoning)
{
	static eng::day days[366];
	for (int y = eng::FIRST_YEAR; y <= eng::LAST_YEAR; y++) {
		int n = epact_easter(y);
		int m = n > 31 ? 4 : 3, d = n > 31 ? n - 31 : n;
		ASSERT_EQ(eng::easter(y), eng::dayno(y, m, d)) << y;
		ASSERT_EQ(zeller(y, m, d), 0) << y;
		// and the year's calendar puts Easter Sunday there
		int len = eng::year(y, days);
		int doy = int(eng::dayno(y, m, d) - eng::dayno(y, 1, 1));
		ASSERT_EQ(len, eng::leap(y) ? 366 : 365);
		ASSERT_STREQ(eng::key_of(days[doy].main), "pasc1-0") << y;
	}
}

TEST(Easter, KnownDates)
{
	struct {
		int y, m, d;
	} cases[] = {
		{1583, 4, 10}, // the first whole Gregorian year
		{1818, 3, 22}, // earliest possible
		{1886, 4, 25}, // latest possible
		{1943, 4, 25},
		{2000, 4, 23},
		{2008, 3, 23},
		{2024, 3, 31},
		{2025, 4, 20},
		{2038, 4, 25},
		{2285, 3, 22},
	};
	for (auto &c : cases)
		EXPECT_EQ(eng::easter(c.y), eng::dayno(c.y, c.m, c.d)) << c.y;
}

TEST(Easter, DatesRoundTrip)
{
	for (long n = eng::dayno(1583, 1, 1); n <= eng::dayno(9999, 12, 31); n += 13) {
		int y, m, d;
		eng::civil(n, &y, &m, &d);
		ASSERT_EQ(eng::dayno(y, m, d), n);
		ASSERT_EQ(eng::weekday(n), zeller(y, m, d));
	}
}

} // namespace
