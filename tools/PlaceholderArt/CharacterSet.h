#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

// The characters the bitmap font's page must hold, each with the first place it was seen
// ("Classes/Common/LoadingLayer.cpp:56"), so a missing glyph can be traced to its text.
//
// What bitmap labels can show is collected generously rather than traced call by call: every
// string literal of the game's sources (the texts, format strings and constants handed to the
// labels are among them) and of the game-data builder, every character of the game data's
// sources (the tables, the storyline), and all of printable ASCII, which holds every formatted
// number and the money units ("M", "B", "T", "aa".."zz").
class CharacterSet {
public:
    // Code points of the text above U+007F, control characters and the byte order mark left out.
    void addText(const std::string& utf8, const std::string& origin);
    // The characters inside the string literals of a C++ source (comments and character
    // literals passed over), each traced to "path:line".
    void addSourceLiterals(const std::string& source, const std::string& path);
    // Every line of a data file, traced to "path:line".
    void addDataText(const std::string& text, const std::string& path);
    void addPrintableAscii();

    const std::map<char32_t, std::string>& characters() const { return characters_; }
    bool empty() const { return characters_.empty(); }

    // One line a character in code point order: "U+4E00 一 origin". Same set, same bytes.
    std::string toList() const;
    // Reads what toList wrote; false on a malformed line.
    static bool fromList(const std::string& text, CharacterSet& out);

    // One message a character the page lacks: "'龘' (U+9F98) from Classes/X.cpp:12".
    std::vector<std::string> missingFrom(const std::function<bool(char32_t)>& pageHas) const;

private:
    void add(char32_t c, const std::string& origin);

    std::map<char32_t, std::string> characters_;
};

// UTF-8 <-> code points; a byte that starts no valid sequence decodes as nothing.
std::u32string utf8ToCodePoints(const std::string& text);
std::string codePointsToUtf8(const std::u32string& text);
