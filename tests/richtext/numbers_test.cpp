/*
 * Checks the reading of leading numbers and the rounding of halves against tables that include
 * empty, cut off and overflowing input.
 */
#include "richtext/numbers.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace velquin::richtext {
namespace {

TEST(Numbers, TheLongestLeadingNumberIsRead) {
    // Blanks between digits are skipped, so " 1 2\t3x4" gives 123. &H1fz stops at z and gives 16 +
    // 15 = 31; &o178 stops at 8 and gives 8 + 7 = 15.
    const std::pair<const char*, double> cases[] = {
        {"", 0},        {"abc", 0}, {"-", 0},      {" 1 2\t3x4", 123}, {"-.5", -0.5}, {"+2.", 2},
        {"1.2.3", 1.2}, {"1,5", 1}, {"2e3", 2000}, {"2E-1m", 0.2},     {"2e", 2},     {"&H1fz", 31},
        {"&o178", 15},  {"&H", 0},  {"３", 0},     {"1e999", HUGE_VAL}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingNumber(QString(text)), number) << text;
}

TEST(Numbers, AHalfGoesToTheEvenNeighbour) {
    // A value beyond the range of int is held at INT_MAX, and NaN gives 0.
    const std::pair<double, int> cases[] = {{2.5, 2},  {3.5, 4},         {-2.5, -2},
                                            {2.51, 3}, {1e300, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
}

} // namespace
} // namespace velquin::richtext
