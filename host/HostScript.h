#pragma once
#include <string>
#include <vector>

// The largest time (about 31 years) and coordinate a run takes: beyond them the host's
// microsecond clock and the float positions would overflow.
constexpr double kHostMaxSeconds = 1e9;
constexpr double kHostMaxCoordinate = 1e6;

// One command of a host script.
struct HostCommand {
    enum class Kind { Wait, Tap, Drag, Back, Background, Foreground, Dump, Save, Type, Enter, NetWait, Click, Labels, Close, Popup };
    Kind kind = Kind::Wait;
    double seconds = 0;       // wait, drag, netwait (real seconds at most)
    float x1 = 0, y1 = 0;     // tap, click, drag start
    float x2 = 0, y2 = 0;     // drag end
    std::string text;         // type: the rest of the line after one space
    int popup = 0;            // popup: the display layer and its general (-1 for none)
    int general = -1;
    int line = 0;
};

struct HostScript {
    std::vector<HostCommand> commands;
    std::string error;  // "line N: ..." for the first line not understood
};

// One command a line; blank lines and lines starting with '#' are skipped. `type TEXT` types
// the rest of the line on the keyboard, `enter` presses its return key, `netwait S` runs frames
// until no network reply is pending, at most S real seconds; `click X Y` is a mouse click
// through the window's event queue (a tap without a window); `labels` prints every label on
// screen as "label X Y WIDTH HEIGHT TEXT" (its box in design coordinates), then each captioned
// picture as "caption …" and its letters' box as "caption-text …"; `close` closes the
// window (through its event queue) and leaves as the game's exit dialog does; `popup N G` opens
// display layer N (with general G, -1 for none) through the game's dispatcher.
HostScript parseHostScript(const std::string& text);
