// The frame-list (property list) reader and the frame cache fed by it.
#include "FuzzSupport.h"
#include "s2d/Plist.h"
#include "s2d/Ref.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Texture2D.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::textOf(data, size);
    s2d::parsePlist(text);
    auto* texture = new s2d::Texture2D();
    texture->initWithSize(64, 64, s2d::Texture2D::PixelFormat::RGBA8888);
    s2d::SpriteFrameCache* cache = s2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFileContent(text, texture);
    cache->removeSpriteFrames();
    texture->release();
    // What a frame would release at its end.
    s2d::AutoreleasePool::getInstance()->clear();
    return 0;
}
