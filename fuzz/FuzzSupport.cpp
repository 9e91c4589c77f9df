/*
 * Gives the fuzz targets their shared engine settings and one scratch folder for each process.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "s2d/Assert.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"

namespace fuzz {

void quietEngine() {
    s2d::setLogLevel(s2d::LogLevel::Off);
    s2d::setAssertionStops(false);
}

const std::string& scratchFolder() {
    // The static's initializer runs once, on first use; the process id in the name keeps fuzzers
    // running in parallel out of each other's files.
    static const std::string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("quindar-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    return folder;
}

void useScratchFolder() {
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    files->setWritablePath(scratchFolder());
    files->setSearchPaths({scratchFolder()});
}

}  // namespace fuzz
