#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "s2d/Node.h"

namespace s2d {

// A skeleton animation from its .json and .atlas files. Headless nothing is drawn: the node
// knows its animations' names and durations (the latest key time of each animation in the
// .json), plays one animation on track 0 and tells when it completes, by duration over the
// time scale. Without a readable .json it has one animation, "animation1", of the default
// duration.
class SkeletonNode : public Node {
public:
    static constexpr float kDefaultAnimationDuration = 1.0f;
    static constexpr const char* kDefaultAnimationName = "animation1";
    using CompleteListener = std::function<void(int track, int loopCount)>;

    static SkeletonNode* createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    bool initWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale);
    // The duration given to animations of skeletons without a readable .json.
    static void setDefaultAnimationDuration(float seconds);
    static float getDefaultAnimationDuration();

    const std::string& getJsonFile() const { return jsonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getSkeletonScale() const { return skeletonScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    std::vector<std::string> getAnimationNames() const;
    bool hasAnimation(const std::string& name) const { return durations_.count(name) > 0; }
    // Seconds at time scale 1; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;

    // Only track 0 is played; an unknown animation or another track is refused (logged).
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTracks();
    const std::string& getCurrentAnimation() const { return current_; }
    bool isLooping() const { return loop_; }
    bool isComplete() const { return complete_; }
    // Completed passes of the current animation.
    int getLoopCount() const { return loops_; }
    double getTrackTime() const { return static_cast<double>(trackMicros_) / 1e6; }
    void setCompleteListener(const CompleteListener& listener) { onComplete_ = listener; }

    void update(float dt) override;
    std::string getTypeName() const override { return "SkeletonNode"; }
    std::string describeContent() const override { return "skeleton=" + jsonFile_ + " animation=" + current_; }

private:
    std::string jsonFile_;
    std::string atlasFile_;
    float skeletonScale_ = 1.0f;
    float timeScale_ = 1.0f;
    std::map<std::string, float> durations_;
    std::string current_;
    bool loop_ = false;
    bool complete_ = false;
    int loops_ = 0;
    long long trackMicros_ = 0;
    CompleteListener onComplete_;
};

}  // namespace s2d
