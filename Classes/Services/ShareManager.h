#pragma once

// The social-share manager. Stand-in until the share bridge is wired: it remembers that the
// kit was started.
class ShareManager {
public:
    static ShareManager* getInstance();
    void startShareKit();
    bool isShareKitStarted() const { return started_; }

private:
    ShareManager() = default;
    bool started_ = false;
};
