/*
 * Keeps one texture per key and hands out borrowed pointers to it. Loading by path resolves the
 * full path, looks in the cache, then reads the file and passes its bytes to addImageData; if that
 * yields nothing, SpriteFrameCache's placeholder mode decides between null and a blank texture.
 * The map's RefPtr is the cache's single reference, so a caller that wants a texture to outlive
 * its removal must retain it.
 */
#include "s2d/TextureCache.h"

#include <cstdio>

#include "s2d/FileUtils.h"
#include "s2d/Image.h"
#include "s2d/Log.h"
#include "s2d/SpriteFrameCache.h"

namespace s2d {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    // A name that resolves to no file is its own key, so its placeholder can be found again on the
    // next call.
    const std::string key = fullPath.empty() ? path : fullPath;
    if (Texture2D* cached = getTextureForKey(key)) return cached;

    if (!fullPath.empty()) {
        Data bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
        if (!bytes.empty()) {
            // An empty or undecodable file falls through to the same handling as a missing one.
            if (Texture2D* texture = addImageData(std::move(bytes), key)) return texture;
        }
    }

    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (!frames->isPlaceholderMode()) {
        logWarning("TextureCache: cannot load image %s", path.c_str());
        return nullptr;
    }
    frames->notePlaceholderMiss(path);
    const Size size = frames->placeholderSizeFor(path);
    auto* texture = new Texture2D();
    // Fractions of a placeholder size are dropped: 64.5 becomes 64 pixels.
    texture->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height),
                          Texture2D::getDefaultAlphaPixelFormat());
    texture->setPath(key);
    textures_[key] = texture;
    // Creation gave one reference and the map added another; releasing the first leaves the cache
    // as sole owner.
    texture->release();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // The lookup comes before the null check, so a known key returns its texture even when image
    // is null.
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    if (!image) return nullptr;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    // Replaces the image's file path, which initWithImage has just copied in.
    texture->setPath(key);
    textures_[key] = texture;
    texture->release();
    return texture;
}

Texture2D* TextureCache::addImageData(std::vector<unsigned char> encoded, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    auto* texture = new Texture2D();
    if (!texture->initWithEncodedImage(std::move(encoded), key)) {
        texture->release();
        return nullptr;
    }
    textures_[key] = texture;
    texture->release();
    return texture;
}

// Tries the key as given first, so a caller's own key wins over a file of that name, and then the
// full path it resolves to. When the two are equal a second search could find nothing new.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second.get();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
    if (fullPath.empty() || fullPath == key) return nullptr;
    it = textures_.find(fullPath);
    return it == textures_.end() ? nullptr : it->second.get();
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& [key, held] : textures_)
        if (held.get() == texture) return key;
    return {};
}

// Each add makes a new texture for its key, so at most one entry can match. The erase may destroy
// the texture, and it ends the iterator, hence the immediate return.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

// Matches the stored key exactly and does not resolve paths as getTextureForKey does.
void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference. erase returns the next entry, so only the other
        // branch advances.
        if (it->second->getReferenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

std::string TextureCache::getDescription() const {
    std::string text;
    for (const auto& [key, texture] : textures_) {
        char line[512];
        std::snprintf(line, sizeof line, "\"%s\" rc=%u %s\n", key.c_str(), texture->getReferenceCount(),
                      texture->getDescription().c_str());
        text += line;
    }
    char total[64];
    std::snprintf(total, sizeof total, "TextureCache: %zu textures", textures_.size());
    return text + total;
}

}  // namespace s2d
