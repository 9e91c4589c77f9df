/*
 * Reads animation names and lengths from a skeleton's .json and plays one of them as a clock,
 * without drawing. Loading fills a map from name to duration, setAnimation picks an entry and
 * resets the clock, and update adds scaled frame time and reports finished passes to the listener.
 * Time is kept in whole microseconds, so passes are counted by integer division.
 */
#include "s2d/SkeletonNode.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "s2d/FileUtils.h"
#include "s2d/Log.h"

namespace s2d {

namespace {

float& defaultDuration() {
    static float seconds = SkeletonNode::kDefaultAnimationDuration;
    return seconds;
}

// Deeper values of a damaged file are not searched: each level costs a stack frame.
constexpr int kMaxSearchDepth = 64;

// The latest "time" member anywhere below a value.
double latestKeyTime(const rapidjson::Value& value, int depth = 0) {
    double latest = 0.0;
    // A value at the limit counts as 0, so key times found higher up still stand.
    if (depth >= kMaxSearchDepth) return latest;
    if (value.IsObject()) {
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
            // A "time" that is not a number is searched like other members.
            if (std::string(it->name.GetString()) == "time" && it->value.IsNumber())
                latest = std::max(latest, it->value.GetDouble());
            else
                latest = std::max(latest, latestKeyTime(it->value, depth + 1));
        }
    } else if (value.IsArray()) {
        for (const auto& item : value.GetArray()) latest = std::max(latest, latestKeyTime(item, depth + 1));
    }
    return latest;
}

}  // namespace

void SkeletonNode::setDefaultAnimationDuration(float seconds) { defaultDuration() = seconds; }
float SkeletonNode::getDefaultAnimationDuration() { return defaultDuration(); }

SkeletonNode* SkeletonNode::createWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto* node = new SkeletonNode();
    if (!node->initWithFile(jsonFile, atlasFile, scale)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SkeletonNode::initWithFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    jsonFile_ = jsonFile;
    atlasFile_ = atlasFile;
    skeletonScale_ = scale;
    const std::string text = FileUtils::getInstance()->getStringFromFile(jsonFile);
    rapidjson::Document document;
    // The iterative flag keeps RapidJSON from recursing per nesting level, so a deeply nested file
    // cannot exhaust the call stack while parsing.
    if (!text.empty() && !document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size()).HasParseError() && document.IsObject() &&
        document.HasMember("animations") && document["animations"].IsObject()) {
        for (auto it = document["animations"].MemberBegin(); it != document["animations"].MemberEnd(); ++it)
            durations_[it->name.GetString()] = static_cast<float>(latestKeyTime(it->value));
    }
    // Also covers a valid file whose "animations" object is empty.
    if (durations_.empty()) durations_[kDefaultAnimationName] = defaultDuration();
    scheduleUpdate();
    return true;
}

std::vector<std::string> SkeletonNode::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, duration] : durations_) names.push_back(name);
    return names;
}

float SkeletonNode::getAnimationDuration(const std::string& name) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? 0.0f : it->second;
}

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    // A refused call leaves the current animation playing.
    if (track != 0 || !hasAnimation(name)) {
        logWarning("SkeletonNode: no animation %s on track %d of %s", name.c_str(), track, jsonFile_.c_str());
        return false;
    }
    current_ = name;
    loop_ = loop;
    complete_ = false;
    loops_ = 0;
    trackMicros_ = 0;
    return true;
}

void SkeletonNode::clearTracks() {
    // An empty name is what makes update do nothing.
    current_.clear();
    complete_ = false;
    loops_ = 0;
    trackMicros_ = 0;
}

void SkeletonNode::update(float dt) {
    if (current_.empty() || complete_) return;
    trackMicros_ += std::llround(static_cast<double>(dt) * timeScale_ * 1e6);
    const long long passMicros = std::llround(static_cast<double>(getAnimationDuration(current_)) * 1e6);
    // At 2,500,000 microseconds a one-second animation has made 2 passes. A zero-length animation
    // counts as one pass, so it reports on its first update and, even when looping, not again.
    const int passes = passMicros > 0 ? static_cast<int>(trackMicros_ / passMicros) : 1;
    // A long frame that spans several passes gives one call with the new total.
    if (passes <= loops_) return;
    loops_ = loop_ ? passes : 1;
    // Set before the listener runs, so a setAnimation call made inside it is not undone
    // afterwards.
    if (!loop_) complete_ = true;
    if (onComplete_) {
        // The listener may release this node, so it is held until the call returns.
        RefPtr<SkeletonNode> keep(this);
        onComplete_(0, loops_);
    }
}

}  // namespace s2d
