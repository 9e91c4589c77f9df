/*
 * Starts the host as a child process over two socket pairs and talks to it in turns: one command
 * line goes out, then output is gathered up to the host's ready line. The constructor consumes the
 * launch output first, so the first command starts in step. A failed start, a failed write or the
 * end of the output sets ended_, after which commands return no lines. Finishing closes the input,
 * gathers the closing lines and reaps the child; the destructor does the same if the test has not.
 */
#include "HostSession.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "HostRunner.h"

extern char** environ;

namespace {
constexpr size_t kReadChunk = 1 << 16;
}  // namespace

HostSession::HostSession(const HostRun& folder, const std::vector<std::string>& args) {
    // Sockets rather than pipes: a write to a host that has ended fails instead of raising SIGPIPE.
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, in) != 0 || socketpair(AF_UNIX, SOCK_STREAM, 0, out) != 0) {
        ended_ = true;
        return;
    }
    std::vector<std::string> argv = {QUINDAR_HOST_BINARY, "--fast", "--data-dir", folder.dataDir().string(), "--script", "-"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    // The child keeps only its standard streams. A copy of in[0] left open in it would keep its
    // own input from ever reaching the end when the parent closes.
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Without this the parent would itself hold the child's end open, and read would not report
    // the end once the child is gone.
    close(in[1]);
    close(out[1]);
    input_ = in[0];
    output_ = out[0];
    if (!spawned) {
        ended_ = true;
        return;
    }
    pid_ = child;
    readUntilReady();  // the launch
}

HostSession::~HostSession() { finish(); }

std::vector<std::string> HostSession::readUntilReady() {
    std::vector<std::string> lines;
    char chunk[kReadChunk];
    while (!ended_) {
        // One read can bring several lines or part of one; what follows the last newline waits in
        // pending_.
        for (size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line == HostRunner::kReadyLine) return lines;
            lines.push_back(std::move(line));
        }
        const ssize_t got = read(output_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ended_ = true;
            // A last line without a newline is still handed back.
            if (!pending_.empty()) lines.push_back(pending_);
            pending_.clear();
        } else {
            pending_.append(chunk, static_cast<size_t>(got));
        }
    }
    return lines;
}

std::vector<std::string> HostSession::send(const std::string& command) {
    if (ended_) return {};
    const std::string line = command + "\n";
    script_ += line;
    for (size_t sent = 0; sent < line.size();) {
        // The socket may take only part of the line, so the loop goes on from what was sent.
        const ssize_t wrote = ::send(input_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            ended_ = true;
            return {};
        }
        sent += static_cast<size_t>(wrote);
    }
    return readUntilReady();
}

int HostSession::finish() {
    if (input_ >= 0) {
        close(input_);
        // The -1 marks let a second call skip the work and return the stored exit code.
        input_ = -1;
    }
    if (output_ >= 0) {
        const std::vector<std::string> rest = readUntilReady();
        closing_.insert(closing_.end(), rest.begin(), rest.end());
        close(output_);
        output_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // A host killed by signal 9 gives 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
    }
    ended_ = true;
    return exitCode_;
}
