// The host's script reader over any text.
#include "FuzzSupport.h"
#include "HostScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    parseHostScript(fuzz::textOf(data, size));
    return 0;
}
