#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace s2d {

using Data = std::vector<unsigned char>;

// Where the game reads packaged files (search paths) and writes its own (the writable path).
class FileUtils {
public:
    static FileUtils* getInstance();

    // A folder ending in "/". Default: $XDG_DATA_HOME/quindar/ (else ~/.local/share/quindar/);
    // the folder is created when first asked for.
    std::string getWritablePath();
    void setWritablePath(const std::string& path);

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // An absolute path is returned as it is when it exists; a relative one is looked up in the
    // search paths in order, then in the working folder (so a path this lookup answered from
    // relative search paths resolves again). Empty when nothing is found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;

    // The whole file read in "rb"; empty on failure. Relative names go through the search paths.
    Data getDataFromFile(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const;
    // Writes the whole buffer, truncating; false when the file cannot be written in full.
    bool writeDataToFile(const Data& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Replaces `to` with `from` in one step (same file system).
    bool renameFile(const std::string& from, const std::string& to) const;
    // Asks the system to put a file's (or a folder's entries') written bytes on the disk; false
    // when it cannot be opened or the disk refused.
    bool syncToDisk(const std::string& path) const;
    // Bytes of a file at a path (no search paths); -1 when there is none.
    long long getFileSize(const std::string& path) const;

private:
    FileUtils() = default;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

// zlib (or gzip) inflation capped at maxOutput bytes; nothing when the input is not a complete
// stream or would inflate past the cap.
std::optional<Data> inflateData(const unsigned char* input, size_t length, size_t maxOutput);

}  // namespace s2d
