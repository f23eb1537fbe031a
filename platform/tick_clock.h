#pragma once

#include <chrono>

namespace crossword {

// Says when the stage is due for a tick: sixty times a second, whatever the display does.
class TickClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds period{1'000'000'000 / 60};

    // The next tick comes one period from now.
    void restart(Time now) { next_ = now + period; }
    Time next() const { return next_; }

    // A slow repaint is made up for, so that animations keep their pace. A stall is not.
    int takeDueTicks(Time now) {
        constexpr int mostAtOnce = 4;
        if (now >= next_ + mostAtOnce * period) {
            restart(now);
            return 1;
        }
        int due = 0;
        for (; next_ <= now; next_ += period) {
            ++due;
        }
        return due;
    }

private:
    Time next_;
};

} // namespace crossword
