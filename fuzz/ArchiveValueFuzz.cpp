// Every encoding an archive value is read back in, over any stored text.
#include "FuzzSupport.h"
#include "GameArchiveManager/ArchiveValue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

// No result is checked: an input fails only when a reader crashes or throws, or a sanitizer stops
// it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::textOf(data, size);
    ArchiveValue::toInt(text);
    ArchiveValue::toFlag(text);
    ArchiveValue::toInt64(text);
    ArchiveValue::toReal(text);
    ArchiveValue::toBig(text);
    ArchiveValue::toIntList(text);
    ArchiveValue::toInt64List(text);
    // Each encoding is tried on the same text, whether or not it fits. Text has no reader call
    // above, so this check is its only coverage.
    for (const ArchiveEncoding encoding :
         {ArchiveEncoding::Int, ArchiveEncoding::Flag, ArchiveEncoding::Int64, ArchiveEncoding::Real, ArchiveEncoding::Big,
          ArchiveEncoding::Text, ArchiveEncoding::IntList, ArchiveEncoding::Int64List}) {
        ArchiveValue::isWellFormed(encoding, text);
    }
    return 0;
}
