#include "HostOptions.h"

#include <cmath>
#include <cstdlib>

namespace {

bool parseSeconds(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value) && value >= 0;
}

}  // namespace

const char* hostUsage() {
    return "Usage: quindar [options]\n"
           "Runs Quindar headless on this machine: launch, loading screen, start-up, main scene.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR     where the archive is kept (default: the user's data folder)\n"
           "  --package-dir DIR  the packaged game files (default: the build's package)\n"
           "  --seconds N        game seconds to run (default: 30 without a script)\n"
           "  --fast             run as fast as possible instead of in real time\n"
           "  --script FILE      commands, one a line ('-' reads standard input):\n"
           "                       wait S | tap X Y | drag X1 Y1 X2 Y2 S | back |\n"
           "                       background | foreground | dump | save\n"
           "  --dump             print the scene tree at the end\n"
           "  --log-level L      'info' (default) or 'off'\n"
           "  --help, --version\n";
}

HostOptionsResult parseHostOptions(const std::vector<std::string>& args, const std::string& defaultPackageDir) {
    HostOptionsResult result;
    HostOptions& o = result.options;
    o.packageDir = defaultPackageDir;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--dump") {
            o.dumpAtEnd = true;
        } else if (arg == "--data-dir" || arg == "--package-dir" || arg == "--script" || arg == "--seconds" ||
                   arg == "--log-level") {
            if (!hasValue || args[i + 1].empty()) {
                result.error = arg + " needs a value";
                return result;
            }
            const std::string& v = value();
            if (arg == "--data-dir") {
                o.dataDir = v;
            } else if (arg == "--package-dir") {
                o.packageDir = v;
            } else if (arg == "--script") {
                o.scriptPath = v;
            } else if (arg == "--seconds") {
                double seconds = 0;
                if (!parseSeconds(v, seconds)) {
                    result.error = "--seconds needs a number of seconds, not '" + v + "'";
                    return result;
                }
                o.seconds = seconds;
            } else if (v == "off" || v == "info") {
                o.logEnabled = v == "info";
            } else {
                result.error = "--log-level is 'info' or 'off', not '" + v + "'";
                return result;
            }
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    return result;
}
