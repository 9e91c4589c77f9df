#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ArchivePresets.h"
#include "HostOptions.h"
#include "HostRunner.h"
#include "HostScript.h"
#include "s2d_sdl/SdlWindow.h"

#if defined(__SANITIZE_ADDRESS__)
// The desktop bus library SDL's window connects through keeps a buffer for the life of the
// process; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {

bool readScript(const std::string& path, std::string& text) {
    std::ifstream in(path);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = parseHostOptions(std::vector<std::string>(argv + 1, argv + argc), QUINDAR_PACKAGE_DIR);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quindar: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    HostOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("quindar %s\n", QUINDAR_VERSION);
        return 0;
    }

    // An off-screen window nobody can see or close would run until killed.
    if (options.window && options.screenshots.empty() && !s2d::sdl::SdlWindow::hasDisplay()) {
        std::fprintf(stderr,
                     "quindar: --window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set "
                     "(with --screenshot the frames are drawn off-screen)\n");
        return 2;
    }

    // Refused presets stop the run before anything is written.
    const std::string presetError = checkArchivePresets(options.archiveSets);
    if (!presetError.empty()) {
        std::fprintf(stderr, "quindar: %s\n", presetError.c_str());
        return 2;
    }

    HostScript script;
    const bool streamed = options.scriptPath == "-";
    if (!options.scriptPath.empty() && !streamed) {
        std::string text;
        if (!readScript(options.scriptPath, text)) {
            std::fprintf(stderr, "quindar: cannot read the script '%s'\n", options.scriptPath.c_str());
            return 2;
        }
        script = parseHostScript(text);
        if (!script.error.empty()) {
            std::fprintf(stderr, "quindar: %s: %s\n", options.scriptPath.c_str(), script.error.c_str());
            return 2;
        }
    }

    // The game's search paths are relative, as in the application package: run from the package.
    std::error_code ec;
    if (!options.dataDir.empty()) options.dataDir = std::filesystem::absolute(options.dataDir, ec).string();
    for (auto& shot : options.screenshots) shot.file = std::filesystem::absolute(shot.file, ec).string();
    if (chdir(options.packageDir.c_str()) != 0) {
        std::fprintf(stderr, "quindar: no package folder '%s'\n", options.packageDir.c_str());
        return 2;
    }
    if (streamed) return HostRunner(options).run(std::cin);
    return HostRunner(options).run(script);
}
