// A bitmap font's .fnt file over any bytes: labels in it lay out texts of its glyphs, with and
// without a width to break at, and place every letter.
#include <fstream>

#include "FuzzSupport.h"
#include "s2d/FontMetrics.h"
#include "s2d/Label.h"
#include "s2d/Ref.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    fuzz::useScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzz::scratchFolder() + "font.fnt";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    s2d::FontMetrics::clearBitmapFontCache();
    for (const char* text : {"Quindar 1234567890", "磕头 x10\n朝廷升级 威望", ""}) {
        for (const int width : {0, 48}) {
            s2d::Label* label = s2d::Label::createWithBMFont(file, text, s2d::TextHAlignment::CENTER, width);
            if (label == nullptr) continue;
            label->getContentSize();
            for (int i = 0; i < label->getStringLength(); ++i) label->getLetterPosition(i);
            label->setDimensions(64, 32);
            label->getLetter(0);
        }
    }
    s2d::AutoreleasePool::getInstance()->clear();
    return 0;
}
