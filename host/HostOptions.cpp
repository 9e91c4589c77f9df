/*
 * Turns the host's argument list into a set of options or one error message, and holds the usage
 * text. The arguments are walked once from left to right; an option that takes a value consumes
 * the argument after it, and the number helpers check the text before anything is stored. The
 * first problem ends the walk, so the options are complete only when the error is empty. Most
 * options keep the last value given, while screenshots and archive values add up in order.
 */
#include "HostOptions.h"

#include "HostScript.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The whole text must be used up: "1e3" gives 1000, but "5s" stops at the 's' and is refused.
// strtod also reads "inf" and "nan", and turns "1e999" into infinity, so the finite check is
// needed. The value may be overwritten even when the result is false, so callers pass a local and
// store it only on success.
bool parseSeconds(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value) && value >= 0;
}

// Takes digits only, with no sign or spaces. Ten digits are enough for 4294967295, and the largest
// ten-digit number, 9999999999, still fits the 64-bit sum, so the range check after the loop sees
// the true number. Leading zeros count towards the ten. The value is left alone on failure.
bool parseWholeNumber(const std::string& text, uint32_t& value) {
    if (text.empty() || text.size() > 10) return false;
    unsigned long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<unsigned long long>(c - '0');
    }
    if (n > UINT32_MAX) return false;
    value = static_cast<uint32_t>(n);
    return true;
}

}  // namespace

// The ranges and defaults in this text are written out by hand, so they have to be changed
// together with the checks in the parser and the defaults in the runner.
const char* hostUsage() {
    return "Usage: quindar [options]\n"
           "Runs Quindar on this machine: launch, loading screen, start-up, main scene; headless\n"
           "unless --window is given.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR     where the archive is kept (default: the user's data folder)\n"
           "  --package-dir DIR  the packaged game files (default: the build's package)\n"
           "  --seconds N        game seconds to run (default: 30 without a script)\n"
           "  --fast             run as fast as possible instead of in real time\n"
           "  --window           show the game in a window (mouse: touch, wheel: zoom the map,\n"
           "                     Escape/Backspace: back; closing it leaves the game as its exit\n"
           "                     dialog does); without --seconds or a script it runs until the\n"
           "                     window is closed; needs a display unless --screenshot is given\n"
           "  --screenshot FILE  write a PNG of the frame drawn at the game time of the --at\n"
           "  --at SECONDS       that follows it (repeatable; works without a display)\n"
           "  --script FILE      commands, one a line ('-' reads standard input a line at a\n"
           "                     time, printing 'quindar: ready' before each):\n"
           "                       wait S | tap X Y | drag X1 Y1 X2 Y2 S | back |\n"
           "                       background | foreground | dump | save |\n"
           "                       type TEXT | enter | netwait S |\n"
           "                       click X Y (with --window: a mouse click through the window) |\n"
           "                       labels (each label and captioned picture on screen:\n"
           "                       its box and text, a caption's letters' box; ' clipped'\n"
           "                       after what a view cuts away) |\n"
           "                       close (closes the window: save, then end) |\n"
           "                       popup N G (opens popup N, with general G or -1: those no\n"
           "                       script reaches, 7 31 with -1, 19 with a general)\n"
           "  --dump             print the scene tree at the end\n"
           "  --log-level L      'warning' (default: warnings and errors), 'info' (also the\n"
           "                     game's own lines) or 'off'\n"
           "  --archive-set K=V  store V as archive key K before launch (repeatable)\n"
           "  --seed N           seed of the game's random draws (0 .. 4294967295)\n"
           "  --wall-clock T     start the wall clock at epoch second T (UTC) and run it with\n"
           "                     the game's frames, not this machine's clock (0 .. 4294967295)\n"
           "  --trace-archive-writes  list each statement that changes the archive after launch\n"
           "                     (numbered from 1) on standard error\n"
           "  --kill-at-archive-write N  end with SIGKILL right before that statement, as a crash\n"
           "  --help, --version\n";
}

// Help and version only set a flag, and the walk goes on, so "--help" followed by an unknown
// option is still an error. On an error the result also carries whatever was set before it.
HostOptionsResult parseHostOptions(const std::vector<std::string>& args, const std::string& defaultPackageDir) {
    HostOptionsResult result;
    HostOptions& o = result.options;
    o.packageDir = defaultPackageDir;
    for (size_t i = 0; i < args.size(); ++i) {
        // This stays bound to the option's name when the index moves on to its value, so the
        // comparisons and messages below still see the name.
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Moves the index onto the value, and the loop's own step then passes it. It must be
        // called once for each option, and only after the check that a value exists.
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--fast") {
            o.fast = true;
        } else if (arg == "--dump") {
            o.dumpAtEnd = true;
        } else if (arg == "--window") {
            o.window = true;
        } else if (arg == "--trace-archive-writes") {
            o.traceArchiveWrites = true;
        } else if (arg == "--data-dir" || arg == "--package-dir" || arg == "--script" || arg == "--seconds" ||
                   arg == "--log-level" || arg == "--archive-set" || arg == "--seed" || arg == "--wall-clock" ||
                   arg == "--screenshot" || arg == "--at" || arg == "--kill-at-archive-write") {
            // The order matters: the next argument may be looked at only when there is one. A
            // value is taken as it is, even if it looks like an option: "--script --fast" names a
            // script "--fast".
            if (!hasValue || args[i + 1].empty()) {
                result.error = arg + " needs a value";
                return result;
            }
            const std::string& v = value();
            if (arg == "--data-dir") {
                o.dataDir = v;
            } else if (arg == "--package-dir") {
                o.packageDir = v;
            } else if (arg == "--script") {
                o.scriptPath = v;
            } else if (arg == "--seconds") {
                double seconds = 0;
                if (!parseSeconds(v, seconds)) {
                    result.error = "--seconds needs a number of seconds, not '" + v + "'";
                    return result;
                }
                // The message spells the limit out, so it has to change with the constant.
                if (seconds > kHostMaxSeconds) {
                    result.error = "--seconds is at most 1000000000, not '" + v + "'";
                    return result;
                }
                o.seconds = seconds;
            } else if (arg == "--screenshot") {
                // A negative time marks a picture still waiting for its "--at". Refusing a second
                // picture here means that only the last one can ever be waiting.
                if (!o.screenshots.empty() && o.screenshots.back().at < 0) {
                    result.error = "--screenshot '" + o.screenshots.back().file + "' needs its --at SECONDS first";
                    return result;
                }
                o.screenshots.push_back({v, -1});
            } else if (arg == "--at") {
                double at = 0;
                // Each picture takes one time: a second "--at" finds the time already set and is
                // refused.
                if (o.screenshots.empty() || o.screenshots.back().at >= 0) {
                    result.error = "--at follows a --screenshot FILE";
                    return result;
                }
                if (!parseSeconds(v, at) || at > kHostMaxSeconds) {
                    result.error = "--at needs a number of seconds, not '" + v + "'";
                    return result;
                }
                o.screenshots.back().at = at;
            } else if (arg == "--archive-set") {
                // The first '=' ends the key, so "K=A=B" stores "A=B" and "K=" stores an empty
                // value, while "=V" has no key and is refused. Whether the key exists is not
                // checked here.
                const size_t equals = v.find('=');
                if (equals == std::string::npos || equals == 0) {
                    result.error = "--archive-set needs KEY=VALUE, not '" + v + "'";
                    return result;
                }
                o.archiveSets.emplace_back(v.substr(0, equals), v.substr(equals + 1));
            } else if (arg == "--kill-at-archive-write") {
                uint32_t statement = 0;
                // Statements are counted from 1, so 0 would never match one.
                if (!parseWholeNumber(v, statement) || statement == 0) {
                    result.error = "--kill-at-archive-write needs a statement number from 1, not '" + v + "'";
                    return result;
                }
                o.killAtArchiveWrite = statement;
            } else if (arg == "--seed") {
                uint32_t seed = 0;
                if (!parseWholeNumber(v, seed)) {
                    result.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                    return result;
                }
                // Zero is a seed like any other; the optional tells it from no seed given.
                o.seed = seed;
            } else if (arg == "--wall-clock") {
                uint32_t start = 0;
                if (!parseWholeNumber(v, start)) {
                    result.error = "--wall-clock needs an epoch second from 0 to 4294967295, not '" + v + "'";
                    return result;
                }
                o.wallClockStart = start;
            } else if (v == "warning" || v == "info" || v == "off") {
                // Only "--log-level" comes this far. An option added to the list of those with
                // values needs its own branch above, or its value would be taken for a log level.
                o.logLevel = v == "info" ? s2d::LogLevel::Info : v == "off" ? s2d::LogLevel::Off : s2d::LogLevel::Warning;
            } else {
                result.error = "--log-level is 'warning', 'info' or 'off', not '" + v + "'";
                return result;
            }
        } else {
            // A value joined to its option, as in "--seed=5", also ends here, since names are
            // compared whole.
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // The loop catches a waiting picture only when another one follows, so the last is checked
    // here.
    if (!o.screenshots.empty() && o.screenshots.back().at < 0) {
        result.error = "--screenshot '" + o.screenshots.back().file + "' needs --at SECONDS";
    }
    return result;
}
