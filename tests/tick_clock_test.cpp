/*
 * Checks with made-up times that a TickClock gives 60 ticks a second at different asking rates and
 * does not make up for a long stall.
 */
#include "platform/tick_clock.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

using namespace std::chrono_literals;

constexpr TickClock::Time start{};

TEST(TickClock, TicksSixtyTimesASecondHoweverOftenItIsAsked) {
    for (const auto interval : {1ms, 8ms, 40ms}) {
        TickClock clock;
        clock.restart(start);
        int ticks = 0;
        // All three intervals divide 1000 ms, so the last call falls on exactly one second.
        for (auto now = start; now <= start + 1s; now += interval) {
            ticks += clock.takeDueTicks(now);
        }
        EXPECT_EQ(ticks, 60) << "asked every " << interval.count() << " ms";
    }
}

TEST(TickClock, DoesNotRaceAfterAStall) {
    TickClock clock;
    clock.restart(start);
    EXPECT_EQ(clock.takeDueTicks(start + 5s), 1);
    // A tick lasts about 16.7 ms, so 16 ms are too few and 17 are enough.
    EXPECT_EQ(clock.takeDueTicks(start + 5s + 16ms), 0);
    EXPECT_EQ(clock.takeDueTicks(start + 5s + 17ms), 1);
}

} // namespace
} // namespace crossword
