// The host's device-id file over any bytes: what it reads is an id the gift-code service takes.
#include <cstdlib>
#include <fstream>

#include "DeviceIdFile.h"
#include "FuzzSupport.h"
#include "Services/RedemptionCodesManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::scratchFolder() + DeviceIdFile::kFileName;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string id = DeviceIdFile::install(path);
    if (id.size() != DeviceIdFile::kHexDigits || DeviceIdFile::read(path) != id) std::abort();
    RedemptionCodesManager::forgetDeviceId();
    RedemptionCodesManager::setDeviceId(id);
    if (!RedemptionCodesManager::hasDeviceId()) std::abort();
    return 0;
}
