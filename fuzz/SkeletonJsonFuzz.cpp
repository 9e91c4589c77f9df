// A skeleton's .json file over any bytes: its animations are named, each played a while.
#include <fstream>

#include "FuzzSupport.h"
#include "s2d/Ref.h"
#include "s2d/SkeletonNode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    fuzz::useScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzz::scratchFolder() + "skeleton.json";
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the node reads it. Truncating drops the tail of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (s2d::SkeletonNode* node = s2d::SkeletonNode::createWithFile(file, fuzz::scratchFolder() + "skeleton.atlas")) {
        for (const std::string& name : node->getAnimationNames()) {
            node->getAnimationDuration(name);
            node->setAnimation(0, name, true);
            for (int frame = 0; frame < 3; ++frame) node->update(0.5f);
        }
    }
    // No main loop runs here to empty the pool, so autoreleased objects would pile up from run to
    // run.
    s2d::AutoreleasePool::getInstance()->clear();
    return 0;
}
