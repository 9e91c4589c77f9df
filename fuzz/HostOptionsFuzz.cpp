// The host's command line over any arguments (one a line), then the check of its
// "--archive-set" values.
#include <sstream>
#include <string>
#include <vector>

#include "ArchivePresets.h"
#include "FuzzSupport.h"
#include "HostOptions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::istringstream lines(fuzz::textOf(data, size));
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    const HostOptionsResult parsed = parseHostOptions(args, "package");
    if (parsed.error.empty()) checkArchivePresets(parsed.options.archiveSets);
    return 0;
}
