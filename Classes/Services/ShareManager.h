#pragma once

// The social-share manager. Least form until sharing is built: it starts the kit.
class ShareManager {
public:
    // The messaging app's timeline.
    static constexpr int kTimelinePlatform = 23;

    static ShareManager* getInstance();
    void startShareKit();

private:
    ShareManager() = default;
};
