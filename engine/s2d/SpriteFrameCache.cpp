/*
 * Turns property lists of sprite sheets into named frames and hands them out by name. Loading
 * finds the sheet's picture, or makes a blank texture in its place, then converts each entry and
 * stores it under its name and aliases. Lookups try the real frames first and, in placeholder
 * mode, fall back to blank frames made on demand and kept in a separate map. Lists already loaded
 * are remembered and skipped.
 */
#include "s2d/SpriteFrameCache.h"

#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/Plist.h"
#include "s2d/TextureCache.h"

namespace s2d {

namespace {

// Takes the first non-empty metadata name, placed in the list's folder, else the list's own path
// with .png as extension. So ui/menu.plist naming sheet.png gives ui/sheet.png, and without a name
// ui/menu.png.
std::string textureFileFor(const std::string& plist, const ValueMap& dictionary) {
    auto meta = dictionary.find("metadata");
    if (meta != dictionary.end()) {
        const ValueMap& m = meta->second.asValueMap();
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            auto it = m.find(key);
            if (it != m.end() && !it->second.asString().empty()) {
                const std::string name = it->second.asString();
                // Relative to the list's own folder, as the packing tools write it.
                const size_t slash = plist.rfind('/');
                return slash == std::string::npos ? name : plist.substr(0, slash + 1) + name;
            }
        }
    }
    const size_t dot = plist.rfind('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

// The sheet's size from its metadata, else the extent of its frames.
Size sheetSize(const ValueMap& dictionary) {
    auto meta = dictionary.find("metadata");
    if (meta != dictionary.end()) {
        const ValueMap& m = meta->second.asValueMap();
        auto it = m.find("size");
        if (it != m.end()) {
            const Size size = sizeFromString(it->second.asString());
            if (size.width > 0 && size.height > 0) return size;
        }
    }
    return Size(1, 1);
}

// An absent key gives the shared Null value, so optional fields need no check at the call.
// Otherwise the reference points into the map and lasts no longer than it does.
const Value& member(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

// Reads one entry by the list's format number: 0 has separate numeric fields, 3 has its own set of
// keys, and any other number uses the strings frame, offset and sourceSize.
SpriteFrame* frameFromEntry(const ValueMap& entry, int format, Texture2D* texture) {
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    if (format == 0) {
        rect = Rect(member(entry, "x").asFloat(), member(entry, "y").asFloat(), member(entry, "width").asFloat(),
                    member(entry, "height").asFloat());
        offset = Vec2(member(entry, "offsetX").asFloat(), member(entry, "offsetY").asFloat());
        original = Size(member(entry, "originalWidth").asFloat(), member(entry, "originalHeight").asFloat());
    } else if (format == 3) {
        rect = rectFromString(member(entry, "textureRect").asString());
        offset = vec2FromString(member(entry, "spriteOffset").asString());
        original = sizeFromString(member(entry, "spriteSourceSize").asString());
        rotated = member(entry, "textureRotated").asBool();
        const Size size = sizeFromString(member(entry, "spriteSize").asString());
        // Overrides the size alone; the origin read from textureRect stays.
        if (size.width > 0) rect.size = size;
    } else {
        rect = rectFromString(member(entry, "frame").asString());
        offset = vec2FromString(member(entry, "offset").asString());
        original = sizeFromString(member(entry, "sourceSize").asString());
        // The rotated key counts in format 2 only; a format 1 frame is upright whatever its entry
        // says.
        rotated = format == 2 && member(entry, "rotated").asBool();
    }
    // A sprite takes the original size as its content size, so a missing one falls back to the
    // rectangle: a 40 by 30 frame is then laid out as 40 by 30.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
    const Value& caption = member(entry, "caption");
    if (frame && caption.getType() == Value::Type::STRING) frame->setCaption(caption.asString());
    const Value& captionBox = member(entry, "captionBox");
    if (frame && captionBox.getType() == Value::Type::STRING) frame->setCaptionBox(rectFromString(captionBox.asString()));
    return frame;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    const ValueMap dictionary = readPlistDictionary(plist);
    if (dictionary.empty()) {
        logWarning("SpriteFrameCache: cannot read frame list %s", plist.c_str());
        return;
    }
    const std::string textureFile = textureFileFor(plist, dictionary);
    TextureCache* textures = TextureCache::getInstance();
    Texture2D* texture = nullptr;
    if (FileUtils::getInstance()->isFileExist(textureFile)) texture = textures->addImage(textureFile);
    if (!texture) {
        // Absent art: keep the frames (their sizes matter to layouts) on a pixel-less sheet.
        texture = textures->getTextureForKey(textureFile);
        if (!texture) {
            logWarning("SpriteFrameCache: no picture %s for %s", textureFile.c_str(), plist.c_str());
            const Size size = sheetSize(dictionary);
            auto* blank = new Texture2D();
            blank->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height),
                                Texture2D::getDefaultAlphaPixelFormat());
            blank->setPath(textureFile);
            texture = blank;
            addSpriteFramesWithDictionary(dictionary, texture);
            // Gives up the reference from new, which had to last until the frames had taken
            // theirs.
            blank->release();
            loadedFiles_.insert(plist);
            return;
        }
    }
    addSpriteFramesWithDictionary(dictionary, texture);
    loadedFiles_.insert(plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    addSpriteFramesWithDictionary(readPlistDictionary(plist), texture);
    loadedFiles_.insert(plist);
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistText, Texture2D* texture) {
    auto value = parsePlist(plistText);
    if (!value || value->getType() != Value::Type::MAP) {
        logWarning("SpriteFrameCache: frame list text is not a property list");
        return;
    }
    addSpriteFramesWithDictionary(value->asValueMap(), texture);
}

// A dictionary without metadata is read as format 0, and one without frames adds nothing.
void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture) {
    if (!texture) return;
    int format = 0;
    auto meta = dictionary.find("metadata");
    if (meta != dictionary.end()) format = member(meta->second.asValueMap(), "format").asInt();
    auto frames = dictionary.find("frames");
    if (frames == dictionary.end()) return;
    for (const auto& [name, entry] : frames->second.asValueMap()) {
        const ValueMap& fields = entry.asValueMap();
        SpriteFrame* frame = frameFromEntry(fields, format, texture);
        if (!frame) continue;
        addSpriteFrame(frame, name);
        if (format == 3) {
            // Aliases lead to the same frame object, which keeps the entry's own name because
            // addSpriteFrame names only unnamed frames.
            for (const Value& alias : member(fields, "aliases").asValueVector()) addSpriteFrame(frame, alias.asString());
        }
    }
}

// A later frame of the same name replaces the earlier one in the map, and the name's placeholder
// is dropped. Sprites holding the old frame keep it until they are given another.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    if (frame->getName().empty()) frame->setName(name);
    frames_[name] = frame;
    placeholders_.erase(name);
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

// Outside placeholder mode a miss gives null. In that mode an unknown name gets a blank frame of
// the size set for it, stored so that later calls return the same one.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (SpriteFrame* frame = findSpriteFrame(name)) return frame;
    if (!placeholderMode_) return nullptr;
    auto it = placeholders_.find(name);
    if (it != placeholders_.end()) return it->second.get();
    notePlaceholderMiss(name);
    const Size size = placeholderSizeFor(name);
    auto* texture = new Texture2D();
    texture->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height),
                          Texture2D::getDefaultAlphaPixelFormat());
    texture->setPath(name);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2(), size));
    texture->release();
    frame->setName(name);
    frame->setPlaceholder(true);
    placeholders_[name] = frame;
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means that only the map still holds the frame. erase returns the next
        // position, so the loop must not advance again.
        if (it->second->getReferenceCount() == 1) it = frames_.erase(it);
        else ++it;
    }
    for (auto it = placeholders_.begin(); it != placeholders_.end();) {
        if (it->second->getReferenceCount() == 1) it = placeholders_.erase(it);
        else ++it;
    }
    // Frames of any list may be gone now, so the lists are forgotten and can be read again.
    loadedFiles_.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    placeholders_.clear();
    loadedFiles_.clear();
}

// Existing placeholders go too, since they were built with the old sizes, and clearing the misses
// lets each name be logged again.
void SpriteFrameCache::clearPlaceholderSizes() {
    placeholderSizes_.clear();
    placeholderSize_ = Size(kDefaultPlaceholderSide, kDefaultPlaceholderSide);
    placeholders_.clear();
    misses_.clear();
}

Size SpriteFrameCache::placeholderSizeFor(const std::string& name) const {
    auto it = placeholderSizes_.find(name);
    return it == placeholderSizes_.end() ? placeholderSize_ : it->second;
}

void SpriteFrameCache::notePlaceholderMiss(const std::string& name) {
    // insert reports true only for a new name, so a missing picture is logged once, even if
    // removeSpriteFrames drops its placeholder and a later lookup makes another.
    if (misses_.insert(name).second) logWarning("Placeholder for missing picture %s", name.c_str());
}

}  // namespace s2d
