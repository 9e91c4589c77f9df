#include <cstdio>
#include <cstring>
#include <string>

namespace {

void printHelp() {
    std::printf(
        "Usage: quindar [options]\n"
        "Runs the Quindar native core on this machine, headless.\n"
        "\n"
        "Options:\n"
        "  --help       show this text\n"
        "  --version    show the version\n");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        if (arg == "--version") {
            std::printf("quindar %s\n", QUINDAR_VERSION);
            return 0;
        }
        std::fprintf(stderr, "quindar: unknown option '%s' (see --help)\n", arg.c_str());
        return 2;
    }
    printHelp();
    return 0;
}
