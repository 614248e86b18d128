/*
 * Runs one table of values through both rounding modes, then checks the integer form and sums that
 * carry binary error. Results in the table are compared exactly, because rounded amounts are meant
 * to work with ==.
 */
#include "platform/base/rounding.h"

#include <gtest/gtest.h>

namespace {

// One input with its expected result in each mode. A negative count of decimals rounds left of the
// separator: 1250 with -2 gives 1200 to even and 1300 away from zero.
struct RoundingCase {
  double value;
  int decimals;
  double halfEven;
  double halfAway;
};

// Values whose doubles lie just below or above the written half (2.675, 1.005, 0.285...)
// must round as the written decimal does.
constexpr RoundingCase kCases[] = {
    {0.125, 2, 0.12, 0.13},
    {0.135, 2, 0.14, 0.14},
    {2.675, 2, 2.68, 2.68},
    {2.665, 2, 2.66, 2.67},
    {1.005, 2, 1.0, 1.01},
    {0.285, 2, 0.28, 0.29},
    {-0.125, 2, -0.12, -0.13},
    {-2.675, 2, -2.68, -2.68},
    {2.5, 0, 2, 3},
    {3.5, 0, 4, 4},
    {-2.5, 0, -2, -3},
    {0.5, 0, 0, 1},
    {0.4999, 0, 0, 0},
    {1234.5678, 2, 1234.57, 1234.57},
    {0.1 + 0.2, 2, 0.3, 0.3},
    {99.995, 2, 100.0, 100.0},
    {0.004, 2, 0, 0},
    {0.005, 2, 0.0, 0.01},
    {1250, -2, 1200, 1300},
    {1.23456785, 7, 1.2345678, 1.2345679},
    {0, 2, 0, 0},
};

TEST(Rounding, HalvesToEvenAndAwayFromZeroOnTheWrittenDecimal) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
    EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.halfEven);
    EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.halfAway);
  }
}

TEST(Rounding, RoundToIntegerIsBankers) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-0.5), 0);
  EXPECT_EQ(Round(-1.5), -2);
  // The result needs more than 32 bits, so a narrower integer on the way would show here.
  EXPECT_EQ(Round(1e12 + 0.6), 1000000000001);
}

TEST(Rounding, AmountsSummedInBinaryRoundToTheExpectedCents) {
  double total = 0;
  // The loop is deliberate: adding 0.1 repeatedly builds up an error that a single multiplication
  // would not.
  for (int i = 0; i < 1000; ++i) total += 0.1;  // 99.9999999999986
  EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(total, 2), 100.0);
  EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(1.15 * 3, 2), 3.45);  // 3.4499999999999997
}

}  // namespace
