/*
 * Starts the host binary as a child process on a temporary folder, then reads back what it printed
 * and what it saved. run() passes its work to runKilledAfter(), which writes the script to a file,
 * sends both output streams to a second file and loads that file after the child has ended. Both
 * files are overwritten by the next run, while the data folder carries over. The archive methods
 * open the database through connections of their own, using the key from DatabaseKey.
 */
#include "HostRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <iterator>
#include <random>
#include <sstream>

#include "Data/DatabaseKey.h"
#include "Data/GameDatabase.h"

extern char** environ;

// Makes the root only: dataDir() does not exist yet, so a test can put something else in its place
// before the first run.
HostRun::HostRun() {
    std::random_device device;
    root_ = std::filesystem::temp_directory_path() / ("quindar-host-" + std::to_string(device()));
    std::filesystem::create_directories(root_);
}

// The error_code overload is used because a destructor must not throw when the folder cannot be
// removed.
HostRun::~HostRun() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::vector<std::string> HostRun::dumpsOf(const std::string& output) {
    std::vector<std::string> dumps;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const bool sceneLine = line.rfind("MainGameScene", 0) == 0;
        if (sceneLine) dumps.emplace_back();
        // Lines indented by two spaces belong to the dump opened last; other lines, such as log
        // output between them, are dropped without ending it.
        if (!dumps.empty() && (sceneLine || line.rfind("  ", 0) == 0)) dumps.back() += line + "\n";
    }
    return dumps;
}

std::vector<std::string> HostRun::linesMatching(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, pattern)) found.push_back(line);
    }
    return found;
}

HostRun::Result HostRun::run(const std::vector<std::string>& args, const std::string& script) const {
    return runKilledAfter(args, script, std::chrono::milliseconds::max());
}

HostRun::Result HostRun::runKilledAfter(const std::vector<std::string>& args, const std::string& script,
                                        std::chrono::milliseconds after) const {
    std::vector<std::string> argv = {QUINDAR_HOST_BINARY, "--fast", "--data-dir", dataDir().string()};
    if (!script.empty()) {
        const std::filesystem::path scriptPath = root_ / "script.txt";
        std::ofstream(scriptPath) << script;
        argv.insert(argv.end(), {"--script", scriptPath.string()});
    }
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers refer into argv's strings, so argv must not change from here until the spawn.
    // The null pointer ends the list.
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    const std::string outputPath = (root_ / "output.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the open of standard output: sharing that descriptor also shares its file
    // position, so the two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    Result result;
    pid_t child = 0;
    // When the spawn reports an error, exitCode keeps its initial -1.
    if (posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0) {
        int status = 0;
        if (after != std::chrono::milliseconds::max()) {
            const auto deadline = std::chrono::steady_clock::now() + after;
            // WNOHANG gives 0 while the child still runs, so a child that ends before the deadline
            // leaves the loop with its own status.
            while (waitpid(child, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    kill(child, SIGKILL);
                    waitpid(child, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        } else {
            waitpid(child, &status, 0);
        }
        // A child ended by a signal has no exit code; SIGKILL, number 9, gives 128 + 9 = 137.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outputPath);
    result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

std::optional<std::string> HostRun::archiveValue(const std::string& key) const {
    const std::string path = (dataDir() / GameDatabase::kArchiveFileName).string();
    // A column name cannot be a bound parameter, so the key goes into the SQL text and has to be a
    // bare name.
    if (!GameDatabase::isBareSqlName(key) || !std::filesystem::exists(path)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const std::string secret = DatabaseKey::key();
        // The key has to be set before the first statement reads the encrypted file.
        sqlite3_key(db, secret.data(), static_cast<int>(secret.size()));
        const std::string sql = "SELECT " + key + " FROM " + GameDatabase::kGameSaveTable + " WHERE id = 1";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

bool HostRun::storeArchiveValues(const std::vector<std::pair<std::string, std::string>>& values) const {
    const std::string path = (dataDir() / GameDatabase::kArchiveFileName).string();
    sqlite3* db = nullptr;
    bool stored = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const std::string secret = DatabaseKey::key();
    sqlite3_key(db, secret.data(), static_cast<int>(secret.size()));
    const std::string table = GameDatabase::kGameSaveTable;
    // Takes the write lock at the start, so a busy archive fails here and not halfway through the
    // values.
    stored = stored && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& [key, value] : values) {
        if (!stored || !GameDatabase::isBareSqlName(key)) {
            // A refused key also undoes the values before it: COMMIT is skipped, and closing the
            // connection rolls the transaction back.
            stored = false;
            break;
        }
        // Fails when the column is there already.
        sqlite3_exec(db, ("ALTER TABLE " + table + " ADD COLUMN " + key + " text").c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "UPDATE " + table + " SET " + key + " = ? WHERE id = 1";
        stored = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                 sqlite3_bind_text(statement, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
                 sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
    }
    stored = stored && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return stored;
}
