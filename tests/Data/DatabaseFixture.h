#pragma once
#include <filesystem>
#include <string>
#include <vector>

// A throw-away package folder and writable folder for GameDatabase: writes the packaged files
// from SQL text, points the file utilities at the folders and restores them afterwards.
struct sqlite3;

class DatabaseFixture {
public:
    DatabaseFixture();
    ~DatabaseFixture();
    DatabaseFixture(const DatabaseFixture&) = delete;
    DatabaseFixture& operator=(const DatabaseFixture&) = delete;

    // Writes the packaged "gameplay" (or "gameA") built from the SQL, encrypted with `key`.
    void packageGamePlay(const std::string& sql) const;
    void packageArchiveTemplate(const std::string& sql) const;

    // Forgets the current GameDatabase and opens the files again, as a new start does.
    void start() const;

    std::filesystem::path packageDir() const { return root_ / "package"; }
    std::filesystem::path writableDir() const { return root_ / "writable"; }
    std::string writablePath() const { return writableDir().string() + "/"; }

    // Builds an encrypted database file from SQL text; false (with SQLite's message on stderr)
    // when a statement fails.
    static bool writeEncryptedDatabase(const std::filesystem::path& path, const std::string& sql,
                                       const std::string& key);
    static std::string testKey();
    // Up to `count` bytes from the start of a file (fewer when it is shorter).
    static std::string firstBytes(const std::filesystem::path& path, size_t count);

    // A second, keyed connection to the writable archive, as another process would hold it;
    // close it with sqlite3_close.
    sqlite3* openSecondArchiveConnection() const;

private:
    std::filesystem::path root_;
    std::string previousWritable_;
    std::vector<std::string> previousSearchPaths_;
};
