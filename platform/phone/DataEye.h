#pragma once
// Stand-in of the analytics service's kit (DataEye): every call is journaled under "DataEye"
// with its values as text; what the real kit would queue and send is not modelled.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class DCAgent {
public:
    static void uploadNow();
    static std::string getUID();
    static void setUID(const std::string& uid);  // what getUID answers (stand-in setting)
    static void setUserId(const char* userId);
};

class DCLevels {
public:
    static void begin(const char* levelId);
    static void complete(const char* levelId);
    static void fail(const char* levelId, const char* reason);
};

class DCTask {
public:
    static void begin(const char* taskId, int taskType);
    static void complete(const char* taskId);
    static void fail(const char* taskId, const char* reason);
};

class DCItem {
public:
    static void buy(const char* itemId, const char* itemType, int count, int64_t price, const char* currencyType,
                    const char* point);
    static void get(const char* itemId, const char* itemType, int count, const char* reason);
    static void consume(const char* itemId, const char* itemType, int count, const char* reason);
};

// The virtual currency the player holds: gains and spends.
class DCCoin {
public:
    static void gain(const char* reason, const char* coinType, int64_t gain, int64_t total);
    static void lost(const char* reason, const char* coinType, int64_t lost, int64_t total);
};

class DCEvent {
public:
    static void onEvent(const char* eventId);
    static void onEvent(const char* eventId, const char* label);
    static void onEvent(const char* eventId, const std::map<std::string, std::string>* values);
};

// The online configuration: values the operator sets remotely, read at call time.
class DCConfigParams {
public:
    // Asks for fresh values; the stand-in completes only when told (phone::OnlineConfigStandIn).
    static void update();
    static std::string getParameterString(const char* key, const char* defaultValue);
    static int getParameterInt(const char* key, int defaultValue);
    static bool getParameterBool(const char* key, bool defaultValue);
};

namespace phone {

// The stand-in's settings: the remote values and the completion of an update.
class OnlineConfigStandIn {
public:
    static void setValue(const std::string& key, const std::string& text);
    static void clearValues();
    // Called when an asked-for update completes; the game posts its notice from here.
    static void setUpdateCompleteHandler(std::function<void()> handler);
    // Completes the update asked for, if any; true when one was pending.
    static bool completeUpdate();
    static bool updatePending();
};

}  // namespace phone
