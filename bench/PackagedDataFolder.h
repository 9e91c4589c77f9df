#pragma once
#include <filesystem>
#include <string>

// A throw-away writable folder, named for its benchmark, over the packaged game data: the
// database opens there and the catalogue is loaded (with logging off, unless asked to keep
// it). When it goes, the database closes and the folder is removed.
class PackagedDataFolder {
public:
    enum class Logging { kOff, kKeep };

    explicit PackagedDataFolder(const std::string& name, Logging logging = Logging::kOff);
    ~PackagedDataFolder();
    PackagedDataFolder(const PackagedDataFolder&) = delete;
    PackagedDataFolder& operator=(const PackagedDataFolder&) = delete;

private:
    std::filesystem::path dir_;
};
