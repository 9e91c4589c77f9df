#pragma once
#include <map>
#include <string>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/Texture2D.h"

namespace s2d {

class Image;

// Textures by key: a file's full path, or the key the caller gave with an image.
class TextureCache {
public:
    static TextureCache* getInstance();

    // Loads the file once through the search paths (its pixels are decoded when first needed).
    // A missing file, or one that is no picture, gives null,
    // except in placeholder mode (see SpriteFrameCache), where it gives a pixel-less texture
    // of the placeholder size so layouts keep their sizes.
    Texture2D* addImage(const std::string& path);
    // Makes a texture from the image under the key; an existing key keeps its texture.
    Texture2D* addImage(Image* image, const std::string& key);
    // Makes a texture from a picture file's bytes under the key, decoded when its pixels are
    // first needed (see Texture2D); an existing key keeps its texture.
    Texture2D* addImageData(std::vector<unsigned char> encoded, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

    // One line per texture, then the count.
    std::string getDescription() const;

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace s2d
