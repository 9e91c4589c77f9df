/*
 * Parses property-list XML in one forward pass and turns brace texts into vectors, sizes and
 * rectangles. A single position moves through the text: readValue takes an opening tag and picks
 * the reader for it, and dictionaries and arrays call back into readValue for their contents. A
 * failure is an empty optional handed straight up, so one malformed inner value discards the whole
 * document. readPlistDictionary turns such a failure into an empty map.
 */
#include "s2d/Plist.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "s2d/FileUtils.h"
#include "s2d/FontMetrics.h"
#include "s2d/Types.h"

namespace s2d {

namespace {

// Refers to the text without copying it, so the text must outlive the reader; the returned values
// own their strings. The position may reach the end of the text but never pass it, because compare
// throws beyond the end. That is why an unclosed comment or declaration moves it exactly to the
// size.
class PlistReader {
public:
    // Deeper nesting is a parse error: each level costs a stack frame.
    static constexpr int kMaxDepth = kMaxPlistDepth;

    explicit PlistReader(const std::string& text) : text_(text) {}

    std::optional<Value> readDocument() {
        skipProlog();
        std::string tag;
        if (!readTag(tag)) return std::nullopt;
        if (tag.rfind("plist", 0) == 0) {
            // A self-closing plist holds no value and yields a default Value, which is not a
            // failure.
            if (tag.back() == '/') return Value();
            auto value = readValue();
            if (!value) return std::nullopt;
            skipSpaceAndComments();
            if (!readTag(tag) || tag != "/plist") return std::nullopt;
            return value;
        }
        // Without a plist wrapper the tag just read is the root value itself, so step back and let
        // readValue read it again.
        pos_ = tagStart_;
        return readValue();
    }

private:
    void skipSpaceAndComments() {
        for (;;) {
            while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
            if (text_.compare(pos_, 4, "<!--") == 0) {
                const size_t end = text_.find("-->", pos_ + 4);
                pos_ = end == std::string::npos ? text_.size() : end + 3;
                continue;
            }
            return;
        }
    }

    void skipProlog() {
        for (;;) {
            skipSpaceAndComments();
            // Comments are already skipped here. Their text may contain a closing angle bracket,
            // which would end this simpler search too early.
            if (text_.compare(pos_, 2, "<?") == 0 || text_.compare(pos_, 2, "<!") == 0) {
                const size_t end = text_.find('>', pos_);
                pos_ = end == std::string::npos ? text_.size() : end + 1;
                continue;
            }
            return;
        }
    }

    // Reads "<name attrs>" and gives "name", "/name" or "name/" (attributes dropped).
    bool readTag(std::string& tag) {
        skipSpaceAndComments();
        tagStart_ = pos_;
        if (pos_ >= text_.size() || text_[pos_] != '<') return false;
        const size_t end = text_.find('>', pos_);
        if (end == std::string::npos) return false;
        // Looked at in place: a frame list has thousands of tags.
        std::string_view inside(text_.data() + pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        const bool selfClosing = !inside.empty() && inside.back() == '/';
        if (selfClosing) inside.remove_suffix(1);
        // The slash is put back after the attributes are cut, so an empty dict gives "dict/" with
        // or without a space before its slash, and a plist tag with a version gives "plist".
        tag.assign(inside.substr(0, inside.find_first_of(" \t\r\n")));
        if (selfClosing) tag += '/';
        return !tag.empty();
    }

    // Text up to "</name>", with entities decoded.
    std::optional<std::string> readText(const std::string& name) {
        const std::string close = "</" + name + ">";
        // The first matching closing tag ends the text and is consumed here, so callers go on with
        // the next tag. White space inside the text is kept.
        const size_t end = text_.find(close, pos_);
        if (end == std::string::npos) return std::nullopt;
        const size_t start = pos_;
        pos_ = end + close.size();
        // Most texts hold no entity: taken as they are.
        if (std::string_view(text_).substr(start, end - start).find('&') == std::string_view::npos) {
            return text_.substr(start, end - start);
        }
        return decodeEntities(text_.substr(start, end - start));
    }

    // Decodes once from left to right, so an escaped ampersand followed by "lt;" stays those four
    // characters and is not decoded again.
    static std::string decodeEntities(const std::string& raw) {
        std::string out;
        out.reserve(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const size_t semi = raw.find(';', i);
            if (semi == std::string::npos) {
                out += raw[i];
                continue;
            }
            const std::string entity = raw.substr(i + 1, semi - i - 1);
            if (entity == "lt") out += '<';
            else if (entity == "gt") out += '>';
            else if (entity == "amp") out += '&';
            else if (entity == "quot") out += '"';
            else if (entity == "apos") out += '\'';
            else if (!entity.empty() && entity[0] == '#') {
                const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
                // Skips "#" or "#x" before converting: "#65" in base 10 and "#x41" in base 16 both
                // give 65, the letter A.
                const unsigned long code = std::strtoul(entity.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10);
                out += encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
            } else {
                // An unknown entity is copied whole, with its ampersand and semicolon.
                out += raw.substr(i, semi - i + 1);
            }
            i = semi;
        }
        return out;
    }

    std::optional<Value> readValue(int depth = 0) {
        // The root has depth 0 and each dict or array hands depth + 1 to its contents, so a value
        // of any kind at depth 64 is refused.
        if (depth >= kMaxDepth) return std::nullopt;
        std::string tag;
        if (!readTag(tag)) return std::nullopt;
        if (tag == "dict/") return Value(ValueMap{});
        if (tag == "array/") return Value(ValueVector{});
        if (tag == "string/" || tag == "data/" || tag == "date/") return Value(std::string());
        if (tag == "true/") return Value(true);
        if (tag == "false/") return Value(false);
        if (tag == "dict") return readDict(depth + 1);
        if (tag == "array") return readArray(depth + 1);
        if (tag == "string" || tag == "data" || tag == "date") {
            auto text = readText(tag);
            if (!text) return std::nullopt;
            return Value(*text);
        }
        if (tag == "integer") {
            auto text = readText(tag);
            if (!text) return std::nullopt;
            // Conversion stops at the first character that does not fit and gives 0 when there are
            // no digits, so odd number text is not a parse error: "12px" reads as 12.
            return Value(std::strtoll(text->c_str(), nullptr, 10));
        }
        if (tag == "real") {
            auto text = readText(tag);
            if (!text) return std::nullopt;
            return Value(std::strtod(text->c_str(), nullptr));
        }
        // Unknown tags, stray closing tags and self-closing numbers end here and fail the
        // document.
        return std::nullopt;
    }

    std::optional<Value> readDict(int depth) {
        ValueMap map;
        for (;;) {
            std::string tag;
            if (!readTag(tag)) return std::nullopt;
            if (tag == "/dict") return Value(std::move(map));
            if (tag != "key") return std::nullopt;
            auto key = readText("key");
            if (!key) return std::nullopt;
            auto value = readValue(depth);
            if (!value) return std::nullopt;
            // When a key occurs twice, the later value wins.
            map.insert_or_assign(std::move(*key), std::move(*value));
        }
    }

    std::optional<Value> readArray(int depth) {
        ValueVector items;
        for (;;) {
            skipSpaceAndComments();
            // The closing tag is looked for in place, because any other tag belongs to the next
            // item and readValue must read it itself.
            if (text_.compare(pos_, 8, "</array>") == 0) {
                pos_ += 8;
                return Value(std::move(items));
            }
            auto value = readValue(depth);
            if (!value) return std::nullopt;
            items.push_back(std::move(*value));
        }
    }

    const std::string& text_;
    size_t pos_ = 0;
    size_t tagStart_ = 0;
};

// The numbers of a "{a,b}" or "{{a,b},{c,d}}" text, in order.
std::vector<float> numbersOf(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || std::isdigit(static_cast<unsigned char>(*p))) {
            char* end = nullptr;
            numbers.push_back(std::strtof(p, &end));
            // A lone sign or point converts nothing. It counts as 0, and the step of one character
            // keeps the loop from standing still.
            if (end == p) ++p;
            else p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

}  // namespace

std::optional<Value> parsePlist(const std::string& text) { return PlistReader(text).readDocument(); }

ValueMap readPlistDictionary(const std::string& file) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) return {};
    auto value = parsePlist(text);
    // Callers cannot tell a missing file, a malformed one and an empty dictionary apart.
    if (!value || value->getType() != Value::Type::MAP) return {};
    return value->asValueMap();
}

Vec2 vec2FromString(const std::string& text) {
    const auto n = numbersOf(text);
    // The count must match exactly: "{3,4}" gives (3, 4), while "{3}" and "{3,4,5}" give the
    // default.
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFromString(const std::string& text) {
    const auto n = numbersOf(text);
    return n.size() == 2 ? Size(n[0], n[1]) : Size();
}

Rect rectFromString(const std::string& text) {
    const auto n = numbersOf(text);
    // Only the count is checked, not the braces: "{{1,2},{30,40}}" and "1,2,30,40" give the same
    // rectangle.
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

}  // namespace s2d
