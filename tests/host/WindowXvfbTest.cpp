#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Common/ScopedEnvironment.h"
#include "HostRun.h"
#include "GamePlayData/BigInteger.h"

namespace {

// An X server of its own for the test: Xvfb on the first free display (it writes the number
// it took to a pipe), stopped when the object goes.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const char* xvfb = "/usr/bin/Xvfb";
        if (!std::filesystem::exists(xvfb)) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x900x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        ssize_t got = 0, n = 0;
        while (got < static_cast<ssize_t>(sizeof buffer) - 1 &&
               (n = read(fds[0], buffer + got, sizeof buffer - 1 - static_cast<size_t>(got))) > 0) {
            got += n;
            if (buffer[got - 1] == '\n') break;
        }
        close(fds[0]);
        if (got > 0) display_ = ":" + std::string(buffer, static_cast<size_t>(got - 1));
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Thirty taps (or clicks, or nothing when null) on the tapping stage, a tenth of a second apart.
std::string tapping(const char* verb) {
    std::string script = "wait 3\n";
    for (int i = 0; i < 30; ++i) script += (verb ? std::string(verb) + " 256 568\n" : std::string()) + "wait 0.1\n";
    return script + "wait 3\nsave\n";
}

BigInteger coins(const HostRun& host) { return stringToBigInteger(host.archiveValue("kCurrentCoins").value_or("-1")); }

TEST(WindowXvfbTest, ClicksInARealWindowDoWhatTapsDoHeadless) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (scripts/setup installs it)";
    const std::vector<std::string> args = {"--archive-set", "kTutorialCount=26", "--seed", "7"};

    HostRun headless;
    const auto tapped = headless.run(args, tapping("tap"));
    ASSERT_EQ(tapped.exitCode, 0) << tapped.output;
    HostRun idle;
    ASSERT_EQ(idle.run(args, tapping(nullptr)).exitCode, 0);

    ScopedEnvironment x("DISPLAY", display.name());
    HostRun windowed;
    std::vector<std::string> windowArgs = args;
    windowArgs.push_back("--window");
    const auto clicked = windowed.run(windowArgs, tapping("click"));
    ASSERT_EQ(clicked.exitCode, 0) << clicked.output;
    EXPECT_NE(clicked.output.find("SDL video driver 'x11'"), std::string::npos) << clicked.output;
    // The clicks went through the window's event queue and earned what the taps earn.
    EXPECT_EQ(coins(windowed), coins(headless));
    EXPECT_EQ(coins(windowed), coins(idle) + 60);
}

TEST(WindowXvfbTest, ClosingTheWindowSavesAndEndsTheRun) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (scripts/setup installs it)";
    const std::vector<std::string> args = {"--archive-set", "kTutorialCount=26", "--seed", "7"};
    HostRun reference;
    ASSERT_EQ(reference.run(args, "wait 3\ntap 256 568\nwait 2\n").exitCode, 0);

    ScopedEnvironment x("DISPLAY", display.name());
    HostRun host;
    std::vector<std::string> windowArgs = args;
    windowArgs.push_back("--window");
    const auto run = host.run(windowArgs, "wait 3\ntap 256 568\nwait 2\nclose\nwait 100\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Ended at the close, not after the last wait, with what was earned saved.
    EXPECT_NE(run.output.find("quindar: 5.00 seconds run"), std::string::npos) << run.output;
    EXPECT_EQ(coins(host), coins(reference));
    EXPECT_NE(coins(host), BigInteger(-1));
}

}  // namespace
