// The PNG loader over any bytes.
#include "FuzzSupport.h"
#include "s2d/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    s2d::Image image;
    // The far corner is the last pixel of the buffer, so a buffer shorter than the stated size
    // shows here.
    if (image.initWithImageData(data, size)) image.getPixel(image.getWidth() - 1, image.getHeight() - 1);
    return 0;
}
