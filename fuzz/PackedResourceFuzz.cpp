// The packed resource reader over any bytes: every record it takes is inflated within the caps.
#include "Common/PackedResourceReader.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const s2d::Data file(data, data + size);
    PackedResourceReader::baseNames(file);
    // A small total cap keeps each run quick; the cap's logic is the same at any size.
    PackedResourceReader reader(file, 4u * 1024u * 1024u);
    while (reader.next()) {
    }
    return 0;
}
