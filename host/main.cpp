#include <cstdio>
#include <string>
#include <vector>

#include "HostOptions.h"

int main(int argc, char** argv) {
    const auto parsed = parseHostOptions(std::vector<std::string>(argv + 1, argv + argc), QUINDAR_PACKAGE_DIR);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quindar: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    if (parsed.options.showVersion) {
        std::printf("quindar %s\n", QUINDAR_VERSION);
        return 0;
    }
    std::fputs(hostUsage(), stdout);
    return 0;
}
