/*
 * Resolves names to files, reads and writes whole files, and inflates zlib or gzip data held in
 * memory. Reads go through fullPathForFilename and so try the search paths; writing, renaming,
 * removing, syncing and size queries take the path as given. Folder settings pass through
 * withSlash, so full paths are built by plain concatenation. File system failures come back as
 * false, -1 or an empty result, because the std::filesystem calls use their error_code forms.
 */
#include "s2d/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "s2d/Log.h"

namespace s2d {
namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string path) {
    // An empty path stays empty instead of becoming "/", so an empty search path stands for the
    // working folder and not the file system root.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withSlash(xdg) + "quindar/";
    if (const char* home = std::getenv("HOME"); home && *home) return withSlash(home) + ".local/share/quindar/";
    return "./quindar-data/";
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

std::string FileUtils::getWritablePath() {
    // Empty means "not chosen yet", so setWritablePath("") brings the default back at the next
    // call. The folder is ensured on every call, not just the first, so one removed in between
    // reappears.
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    createDirectory(writablePath_);
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = withSlash(path); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const auto& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string p = withSlash(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), p);
    } else {
        searchPaths_.push_back(p);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (filename.front() == '/') return isRegularFile(filename) ? filename : std::string();
    for (const auto& dir : searchPaths_) {
        const std::string candidate = dir + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    // A path this lookup already answered is relative to the working folder when the search
    // paths are (as the game's are); it must resolve to itself.
    return isRegularFile(filename) ? filename : std::string();
}

bool FileUtils::isFileExist(const std::string& path) const { return !fullPathForFilename(path).empty(); }

Data FileUtils::getDataFromFile(const std::string& path) const {
    const std::string full = fullPathForFilename(path);
    if (full.empty()) return {};
    FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return {};
    Data data;
    unsigned char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // A read error drops the bytes already gathered, so callers never get part of a file. They
    // cannot tell a failed read from an empty file, though.
    if (failed) return {};
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    const Data data = getDataFromFile(path);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const size_t written = data.empty() ? 0 : std::fwrite(data.data(), 1, data.size(), f);
    // Buffered bytes may reach the system only in fclose, so a full disk can first show up here;
    // both the close and the count must be right.
    const bool closed = std::fclose(f) == 0;
    return closed && written == data.size();
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeDataToFile(Data(text.begin(), text.end()), path);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories answers false for a folder that already exists, so the result comes from
    // what is there afterwards.
    return fs::is_directory(path, ec);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool FileUtils::syncToDisk(const std::string& path) const {
    // Read-only opening works for folders too; syncing the folder is what makes a rename inside it
    // durable.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when fsync
    // failed.
    return ::close(fd) == 0 && synced;
}

long long FileUtils::getFileSize(const std::string& path) const {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
}

std::optional<Data> inflateData(const unsigned char* input, size_t length, size_t maxOutput) {
    // zlib counts its input in a 32-bit avail_in, so a longer buffer would be cut by the cast
    // below.
    if (input == nullptr || length == 0 || length > UINT32_MAX) return std::nullopt;
    z_stream stream{};
    // 15 + 32: accept zlib and gzip headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<unsigned char*>(input);
    stream.avail_in = static_cast<uInt>(length);
    Data out;
    unsigned char chunk[16 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const size_t produced = sizeof chunk - stream.avail_out;
        // Checked before the chunk is appended, so out never passes the cap. With maxOutput 20000,
        // a full first chunk of 16384 fits, and a second full one would make 32768 and ends the
        // call with no result.
        if (out.size() + produced > maxOutput) {
            status = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            status = Z_DATA_ERROR;  // truncated stream
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its own end counts; corrupt, truncated and oversized input all
    // arrive here with another status.
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace s2d
