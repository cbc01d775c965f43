/*
 * Draws 200 times from a generator with a fixed seed and checks that the integers reach both ends
 * of their range and the reals stay within theirs.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace engine;

TEST(Random, RangesIncludeBothEndsAndMayBeEmptyOrVast)
{
    Random random(1);
    std::set<int> drawn;
    std::set<int> tenths;
    std::set<bool> signs;
    for (int count = 0; count < 200; ++count) {
        drawn.insert(random.integer(-1, 2));
        tenths.insert(static_cast<int>(random.real(0.5F, 0.8F) * 10));
        // The width of this range does not fit in an int.
        signs.insert(random.integer(INT_MIN, INT_MAX) < 0);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(tenths, (std::set{5, 6, 7}));
    EXPECT_EQ(signs.size(), 2U);
    // A range whose end lies before its start gives the start.
    EXPECT_EQ(random.integer(5, 4), 5);
}
