// A war report as it is read back from the archive; one that reads is written and read again
// to the same report.
#include <cstdlib>
#include <optional>

#include "FuzzSupport.h"
#include "Map/DebrisJsonData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<DebrisJsonData> report = DebrisJsonData::fromJson(fuzz::textOf(data, size));
    if (!report) return 0;
    const std::optional<DebrisJsonData> again = DebrisJsonData::fromJson(report->toJson());
    if (!again || !(*again == *report)) std::abort();
    return 0;
}
