#pragma once
#include <functional>
#include <string>

namespace phone {

// What the Java side's calls reach in the game. The game fills these in at start-up; a call
// whose receiver is empty is logged and goes no further.
struct JavaCallReceivers {
    std::function<void(const std::string& address)> userInfoAddress;  // onGetUserId
    std::function<void()> exitConfirmed;                               // onSDKConfirmExitGame
    std::function<void()> videoWillStart;                              // onVungleVideoWillStart
    std::function<void(bool completed)> videoCompleted;                // onVungleVideoCompleted
    std::function<void(const std::string& deviceId)> deviceId;         // onDeviceIDGot
    std::function<void(bool succeeded)> shareResult;                   // ShareSDKUtils.onShareSucceed
};

void setJavaCallReceivers(JavaCallReceivers receivers);
JavaCallReceivers javaCallReceivers();

// Runs a call from the Java side: at once on the main thread (the Java side calls on the
// engine's thread), otherwise queued to the main thread, log line included.
void runFromJava(std::function<void()> call);

}  // namespace phone
