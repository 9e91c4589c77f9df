#pragma once
#include <map>
#include <set>
#include <string>

#include "s2d/Ref.h"
#include "s2d/SpriteFrame.h"
#include "s2d/Types.h"
#include "s2d/Value.h"

namespace s2d {

// Sprite frames by name, filled from sprite-sheet property lists.
//
// Placeholder mode (on in the tests and in the headless host when the art is absent): a name
// the cache does not hold yields a frame of a configured size (100 x 100 unless a size was set
// for that name) instead of null, and the miss is logged once per name, so layouts built on
// absent art keep real sizes and never meet a null frame.
class SpriteFrameCache {
public:
    static constexpr float kDefaultPlaceholderSide = 100.0f;

    static SpriteFrameCache* getInstance();

    // The texture is the list's "textureFileName" (or the list's name with ".png"); when that
    // picture is absent the frames are still added, on a pixel-less texture of the list's size.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // The list given as text, for a texture made by the caller.
    void addSpriteFramesWithFileContent(const std::string& plistText, Texture2D* texture);
    void addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return loadedFiles_.count(plist) > 0; }

    // The frame of that name; in placeholder mode never null.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    // Only frames really added; null otherwise, whatever the mode.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

    void setPlaceholderMode(bool on) { placeholderMode_ = on; }
    bool isPlaceholderMode() const { return placeholderMode_; }
    void setPlaceholderSize(const Size& size) {
        placeholderSize_ = size;
        placeholders_.clear();
    }
    void setPlaceholderSizeFor(const std::string& name, const Size& size) {
        placeholderSizes_[name] = size;
        placeholders_.erase(name);
    }
    void clearPlaceholderSizes();
    Size placeholderSizeFor(const std::string& name) const;
    // Logs the first miss of a name; later misses of it are quiet.
    void notePlaceholderMiss(const std::string& name);
    const std::set<std::string>& placeholderMisses() const { return misses_; }

private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, RefPtr<SpriteFrame>> placeholders_;
    std::set<std::string> loadedFiles_;
    bool placeholderMode_ = false;
    Size placeholderSize_{kDefaultPlaceholderSide, kDefaultPlaceholderSide};
    std::map<std::string, Size> placeholderSizes_;
    std::set<std::string> misses_;
};

}  // namespace s2d
