#pragma once

// The one-second game clock. Stand-in until the clock is built: it holds the play seconds
// loaded from the archive; the tick and the cooldowns come with the clock.
class AssetsTimer {
public:
    static AssetsTimer* getInstance();

    long long getGameTimes() const { return gameTimes_; }

private:
    AssetsTimer();
    long long gameTimes_ = 0;
};
