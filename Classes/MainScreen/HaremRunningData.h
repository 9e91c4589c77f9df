#pragma once

// The running state of one harem lady.
struct HaremRunningData {
    bool owned = false;
    double intimacy = 0.0;
    int star = 1;                // 1 to 5
    double output = 0.0;         // morale per second
    double lossPerSecond = 0.0;  // intimacy lost per second
};
