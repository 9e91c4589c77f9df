// "Storyline.json" as the catalogue loads it, then every story lookup over it.
#include <fstream>

#include "Common/GameTypes.h"
#include "FuzzSupport.h"
#include "GamePlayData/GamePlayData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    fuzz::useScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(fuzz::scratchFolder() + "Storyline.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The catalogue is a singleton: it is dropped after the new file is written, so that the load
    // below starts from a fresh instance and not from the last input's stories.
    GamePlayData::resetInstance();
    GamePlayData* catalogue = GamePlayData::getInstance();
    catalogue->loadDataFromGamePlay();
    // Levels 0 to 12 with timings 0 to 3 make 52 lookups for each input.
    for (int level = 0; level <= 12; ++level) {
        for (int timing = 0; timing <= 3; ++timing) {
            catalogue->getStorylineConversations(level, static_cast<StorylineTiming>(timing));
        }
    }
    return 0;
}
