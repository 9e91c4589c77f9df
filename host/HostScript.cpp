/*
 * Turns script text into a list of commands, one line at a time. The first word of a line picks
 * the verb: `type` keeps the rest of the line as raw text, while the others go through a table
 * that says how many numbers must follow. Those numbers are read as doubles, checked and then
 * copied into the fields the verb uses. The first bad line ends the parse with an error, and the
 * commands before it stay in the result, so a caller has to look at `error` before using
 * `commands`.
 */
#include "HostScript.h"

#include <cmath>
#include <sstream>

namespace {

struct Verb {
    const char* name;
    HostCommand::Kind kind;
    int numbers;
};

// `numbers` is the exact count of arguments, not a minimum. It may not exceed the size of the
// `values` array in the parser, which is 5, as `drag` needs. `type` is absent because its argument
// is text.
constexpr Verb kVerbs[] = {
    {"wait", HostCommand::Kind::Wait, 1},           {"tap", HostCommand::Kind::Tap, 2},
    {"drag", HostCommand::Kind::Drag, 5},           {"back", HostCommand::Kind::Back, 0},
    {"background", HostCommand::Kind::Background, 0}, {"foreground", HostCommand::Kind::Foreground, 0},
    {"dump", HostCommand::Kind::Dump, 0},           {"save", HostCommand::Kind::Save, 0},
    {"enter", HostCommand::Kind::Enter, 0},         {"netwait", HostCommand::Kind::NetWait, 1},
    {"click", HostCommand::Kind::Click, 2},          {"labels", HostCommand::Kind::Labels, 0},
    {"close", HostCommand::Kind::Close, 0},         {"popup", HostCommand::Kind::Popup, 2},
};

constexpr size_t kMaxTypedBytes = 4096;

// The text after "type" and one blank, as typed (inner and trailing blanks kept, a CR dropped).
bool typedText(const std::string& line, std::string& text) {
    // The caller has already read `type` as the first word, so the first match is the verb itself.
    // For "  type  hi" it is found at 2, `start` moves from 6 to 7 over one blank, and the text is
    // " hi".
    const size_t verb = line.find("type");
    size_t start = verb + 4;
    if (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    text = start < line.size() ? line.substr(start) : "";
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return !text.empty() && text.size() <= kMaxTypedBytes;
}

}  // namespace

HostScript parseHostScript(const std::string& text) {
    HostScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string name;
        // Skipped lines have already been counted, so error messages give the line's place in the
        // whole text.
        if (!(words >> name) || name[0] == '#') continue;
        if (name == "type") {
            HostCommand command;
            command.kind = HostCommand::Kind::Type;
            command.line = number;
            if (!typedText(line, command.text)) {
                script.error = "line " + std::to_string(number) + ": 'type' takes a text of 1 to " +
                               std::to_string(kMaxTypedBytes) + " bytes";
                return script;
            }
            script.commands.push_back(command);
            continue;
        }
        const Verb* verb = nullptr;
        for (const auto& v : kVerbs) {
            if (name == v.name) verb = &v;
        }
        if (verb == nullptr) {
            script.error = "line " + std::to_string(number) + ": unknown command '" + name + "'";
            return script;
        }
        double values[5] = {};
        int read = 0;
        while (read < verb->numbers && words >> values[read] && std::isfinite(values[read])) ++read;
        std::string extra;
        // A missing, malformed or non-finite number leaves `read` short; a leftover word is caught
        // by `extra`. "wait 1 2" reads 1, then finds "2" and is refused.
        if (read != verb->numbers || (words.clear(), words >> extra)) {
            script.error = "line " + std::to_string(number) + ": '" + name + "' takes " +
                           std::to_string(verb->numbers) + " number(s)";
            return script;
        }
        // Checked before the narrowing to float.
        const int coordinates = verb->kind == HostCommand::Kind::Drag ? 4 : verb->kind == HostCommand::Kind::Tap || verb->kind == HostCommand::Kind::Click ? 2 : 0;
        // For `drag` the fifth value is a duration, so it is left to the time checks below.
        for (int i = 0; i < coordinates; ++i) {
            if (std::fabs(values[i]) > kHostMaxCoordinate) {
                script.error = "line " + std::to_string(number) + ": a coordinate is at most 1000000 from the origin";
                return script;
            }
        }
        HostCommand command;
        command.kind = verb->kind;
        command.line = number;
        if (verb->kind == HostCommand::Kind::Wait || verb->kind == HostCommand::Kind::NetWait) {
            command.seconds = values[0];
        }
        if (verb->kind == HostCommand::Kind::Tap || verb->kind == HostCommand::Kind::Click ||
            verb->kind == HostCommand::Kind::Drag) {
            command.x1 = static_cast<float>(values[0]);
            command.y1 = static_cast<float>(values[1]);
        }
        if (verb->kind == HostCommand::Kind::Drag) {
            command.x2 = static_cast<float>(values[2]);
            command.y2 = static_cast<float>(values[3]);
            command.seconds = values[4];
        }
        if (verb->kind == HostCommand::Kind::Popup) {
            // Checked while still doubles, since converting an out-of-range double to int is
            // undefined. 2.5 differs from its floor and is refused; -1 passes.
            if (values[0] != std::floor(values[0]) || values[1] != std::floor(values[1]) || std::fabs(values[0]) > 1000 ||
                std::fabs(values[1]) > 1000) {
                script.error = "line " + std::to_string(number) + ": 'popup' takes a popup number and a general, whole numbers";
                return script;
            }
            command.popup = static_cast<int>(values[0]);
            command.general = static_cast<int>(values[1]);
        }
        // Verbs without a time keep the default of 0 and pass both checks.
        if (command.seconds < 0) {
            script.error = "line " + std::to_string(number) + ": a time cannot be negative";
            return script;
        }
        if (command.seconds > kHostMaxSeconds) {
            script.error = "line " + std::to_string(number) + ": a time is at most 1000000000 seconds";
            return script;
        }
        script.commands.push_back(command);
    }
    return script;
}
