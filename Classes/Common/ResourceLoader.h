#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/BaseResourceLoadingListener.h"
#include "Common/PackedResourceReader.h"
#include "s2d/FileUtils.h"
#include "s2d/Node.h"

// Reads the packed resource file when the loading scene is built, then turns one record into
// an atlas (texture and sprite frames) every 0.1 s, telling its listener the fraction done.
// Records are inflated only as a step needs them, and each atlas's payloads are dropped once
// it is made, so a file never costs the memory of all its records at once.
// A node only for its scheduler: never in a scene, it marks itself running when created.
class ResourceLoader : public s2d::Node {
public:
    static constexpr float kStepInterval = 0.1f;

    static ResourceLoader* getInstance();
    // Drops the loader and what it still holds; the next getInstance() starts afresh. For tests.
    static void destroyInstance();

    void loadingResource();
    void loadBaseUIResource(BaseResourceLoadingListener* listener);
    void loadBaseGameResourceStep(float dt);
    void loadAudio();
    void unloadBaseUIResource();
    // Forgets the listener when it is that one (a listener going away before the last step).
    void removeListener(BaseResourceLoadingListener* listener);

    static unsigned int convertBytearray2Number(unsigned char* bytes, int length);

    // The search paths set at creation, in order.
    static const std::vector<std::string>& searchPaths();

    size_t getRecordCount() const { return names_.size(); }
    int getStepIndex() const { return stepIndex_; }
    // Inflated bytes read ahead and not yet made into an atlas.
    size_t getHeldPayloadBytes() const;

private:
    ResourceLoader() = default;
    static ResourceLoader* s_instance;
    void makeAtlas(const std::string& name);
    // Reads records until both halves of the atlas are held or the file is done.
    void readUntilAtlasHeld(const std::string& name);
    void finishLoading();

    BaseResourceLoadingListener* listener_ = nullptr;
    std::map<std::string, s2d::Data> imagePayloads_;
    std::map<std::string, s2d::Data> frameListPayloads_;
    std::vector<std::string> names_;
    std::unique_ptr<PackedResourceReader> reader_;
    std::set<std::string> madeAtlases_;
    int stepIndex_ = 0;
};
