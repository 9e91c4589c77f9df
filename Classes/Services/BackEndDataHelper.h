#pragma once

// The analytics facade: the game's one road to the analytics service's kit. Least form until
// the rest of the analytics reporting is built: custom events, the upload, and level results.
class BackEndDataHelper {
public:
    static BackEndDataHelper* getInstance();

    // The start-up notice at launch; it only writes a log line.
    void onAppLaunched();

    void onCustomEvent(const char* eventId, const char* label);
    void uploadDataNow();
    void LvComplete(const char* level);
    void LvFail(const char* level);

private:
    BackEndDataHelper();
};
