#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

// Runs the built host (`quindar --fast`) in a child process on a throw-away data folder, and
// reads the archive it leaves there. Each object keeps one folder for all its runs.
class HostRun {
public:
    struct Result {
        int exitCode = -1;
        std::string output;  // standard output and error together
    };

    HostRun();
    ~HostRun();
    HostRun(const HostRun&) = delete;
    HostRun& operator=(const HostRun&) = delete;

    // `args` come after "--fast --data-dir DIR"; a non-empty script is passed as a file.
    Result run(const std::vector<std::string>& args, const std::string& script = "") const;
    // The same run, killed with SIGKILL `after` its start unless it ended before.
    Result runKilledAfter(const std::vector<std::string>& args, const std::string& script,
                          std::chrono::milliseconds after) const;

    // The scene dumps in a run's output: each "dump" command prints the tree from its scene line on.
    static std::vector<std::string> dumpsOf(const std::string& output);
    // The lines of a dump or an output that the pattern matches, in order.
    static std::vector<std::string> linesMatching(const std::string& text, const std::regex& pattern);

    // The archive's text of the key; nothing when the archive, the row or the column is missing.
    std::optional<std::string> archiveValue(const std::string& key) const;
    // Stores the texts in the archive's row through a connection of its own, adding the columns
    // they need, in one transaction; for values `--archive-set` refuses. False when it failed.
    bool storeArchiveValues(const std::vector<std::pair<std::string, std::string>>& values) const;
    std::filesystem::path dataDir() const { return root_ / "data"; }

private:
    std::filesystem::path root_;
};
