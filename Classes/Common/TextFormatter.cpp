/*
 * Formats printf-style patterns against a list of typed arguments. parse cuts the pattern into
 * literals and placeholders, fits checks these against the arguments, and appendPlaceholder writes
 * each value. accepts runs only the first two steps; formatList runs all three, and on a mismatch
 * logs a warning and returns the pattern unchanged. The literal pieces are views into the pattern,
 * so the pattern must outlive them.
 */
#include "Common/TextFormatter.h"

#include <cstdio>
#include <optional>

#include "s2d/Log.h"

namespace {

// These limits keep numbers inside the 512-byte buffer of appendFormatted: the largest double
// printed with 64 decimals takes about 375 characters.
constexpr int kMaxWidth = 64;
constexpr int kMaxPrecision = 64;

struct Placeholder {
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
    FormatArg::Kind kind = FormatArg::Kind::Integer;
};

// One piece of a parsed pattern: literal text, or a placeholder.
struct Piece {
    std::string_view literal;
    std::optional<Placeholder> placeholder;
};

// Has three outcomes: the number, -1 when there are no digits, and nullopt when it passes the
// limit. "12d" gives 12 and leaves pos on the 'd'; with a limit of 64, "65" is refused. Checking
// after each digit also stops the value from overflowing.
std::optional<int> readNumber(std::string_view text, size_t& pos, int limit) {
    int value = 0;
    size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        if (value > limit) return std::nullopt;
        ++pos;
    }
    if (pos == start) return -1;
    return value;
}

std::optional<FormatArg::Kind> kindOf(char conversion) {
    switch (conversion) {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': return FormatArg::Kind::Integer;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': return FormatArg::Kind::Real;
        case 's': return FormatArg::Kind::Text;
        // Any other letter, such as 'c', 'p' or 'n', makes the whole pattern unacceptable, and so
        // does a '*' for the width.
        default: return std::nullopt;
    }
}

// Parses the placeholder that starts after a '%' at pos; pos ends after its conversion.
std::optional<Placeholder> parsePlaceholder(std::string_view text, size_t& pos) {
    Placeholder p;
    while (pos < text.size() && std::string_view("-+ #0").find(text[pos]) != std::string_view::npos) {
        // Repeated flags count towards the five. A leading zero is taken here as a flag, so "05d"
        // parses as flag '0' and width 5.
        if (p.flags.size() >= 5) return std::nullopt;
        p.flags += text[pos++];
    }
    const auto width = readNumber(text, pos, kMaxWidth);
    if (!width) return std::nullopt;
    p.width = *width;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const auto precision = readNumber(text, pos, kMaxPrecision);
        if (!precision) return std::nullopt;
        // A point without digits means precision 0, as in printf, while -1 stays reserved for no
        // precision at all.
        p.precision = *precision < 0 ? 0 : *precision;
    }
    while (pos < text.size() && std::string_view("hljztL").find(text[pos]) != std::string_view::npos) ++pos;
    // The length letters just skipped are not kept, so "%hd" and "%lld" parse alike;
    // appendPlaceholder chooses the length itself. A pattern that ends here has no conversion and
    // is refused.
    if (pos >= text.size()) return std::nullopt;
    const auto kind = kindOf(text[pos]);
    if (!kind) return std::nullopt;
    p.conversion = text[pos++];
    p.kind = *kind;
    return p;
}

// "HP %d%%" becomes five pieces: "HP ", the placeholder, an empty literal, "%" and a last empty
// literal. Empty literals add nothing to the output.
std::optional<std::vector<Piece>> parse(std::string_view text) {
    std::vector<Piece> pieces;
    size_t literalStart = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '%') {
            ++pos;
            continue;
        }
        pieces.push_back({text.substr(literalStart, pos - literalStart), std::nullopt});
        ++pos;
        if (pos < text.size() && text[pos] == '%') {
            pieces.push_back({"%", std::nullopt});
            literalStart = ++pos;
            continue;
        }
        auto placeholder = parsePlaceholder(text, pos);
        if (!placeholder) return std::nullopt;
        pieces.push_back({{}, std::move(placeholder)});
        literalStart = pos;
    }
    pieces.push_back({text.substr(literalStart), std::nullopt});
    return pieces;
}

// Arguments are matched from left to right. An integer may fill a real placeholder, but not the
// reverse; too few arguments fail, while surplus ones are ignored.
bool fits(const std::vector<Piece>& pieces, const std::vector<FormatArg>& args) {
    size_t next = 0;
    for (const Piece& piece : pieces) {
        if (!piece.placeholder) continue;
        if (next >= args.size()) return false;
        const FormatArg& arg = args[next++];
        const FormatArg::Kind wanted = piece.placeholder->kind;
        const bool ok = arg.kind() == wanted ||
                        (wanted == FormatArg::Kind::Real && arg.kind() == FormatArg::Kind::Integer);
        if (!ok) return false;
    }
    return true;
}

// The printf conversion rebuilt from checked parts only, never from the data text itself.
std::string specificationOf(const Placeholder& p, const char* length) {
    std::string spec = "%" + p.flags;
    if (p.width >= 0) spec += std::to_string(p.width);
    if (p.precision >= 0) spec += "." + std::to_string(p.precision);
    spec += length;
    spec += p.conversion;
    return spec;
}

template <class T>
void appendFormatted(std::string& out, const std::string& spec, T value) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof(buffer), spec.c_str(), value);
    // snprintf returns the length it wanted, which can exceed the buffer, so the copy is capped at
    // the 511 characters really written. A negative result, meaning an error, appends nothing.
    if (n > 0) out.append(buffer, static_cast<size_t>(n) < sizeof(buffer) ? static_cast<size_t>(n) : sizeof(buffer) - 1);
}

// Follows printf's rules for %s by hand, counting bytes: "%-6.3s" with "archer" gives "arc" and
// three spaces. Of the flags only '-' has an effect.
void appendText(std::string& out, const Placeholder& p, std::string_view text) {
    if (p.precision >= 0 && text.size() > static_cast<size_t>(p.precision)) text = text.substr(0, p.precision);
    const size_t width = p.width > 0 ? static_cast<size_t>(p.width) : 0;
    const size_t pad = width > text.size() ? width - text.size() : 0;
    const bool left = p.flags.find('-') != std::string::npos;
    if (!left) out.append(pad, ' ');
    out.append(text);
    if (left) out.append(pad, ' ');
}

void appendPlaceholder(std::string& out, const Placeholder& p, const FormatArg& arg) {
    switch (p.kind) {
        case FormatArg::Kind::Integer: {
            // The "ll" must match the type handed to snprintf, and the conversion letter decides
            // between the signed and the unsigned reading of the argument.
            const std::string spec = specificationOf(p, "ll");
            const bool isSigned = p.conversion == 'd' || p.conversion == 'i';
            if (isSigned) {
                appendFormatted(out, spec, arg.asSigned());
            } else {
                appendFormatted(out, spec, arg.asUnsigned());
            }
            return;
        }
        case FormatArg::Kind::Real:
            // An integer argument can arrive here too, because fits lets it stand for a real;
            // asReal supplies the value in both cases.
            appendFormatted(out, specificationOf(p, ""), arg.asReal());
            return;
        case FormatArg::Kind::Text:
            appendText(out, p, arg.text());
            return;
    }
}

}  // namespace

bool TextFormatter::accepts(const std::string& pattern, const std::vector<FormatArg>& args) {
    const auto pieces = parse(pattern);
    return pieces && fits(*pieces, args);
}

std::string TextFormatter::formatList(const std::string& pattern, const std::vector<FormatArg>& args) {
    const auto pieces = parse(pattern);
    if (!pieces || !fits(*pieces, args)) {
        s2d::logWarning("Format text does not fit its %zu arguments: %s", args.size(), pattern.c_str());
        return pattern;
    }
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t next = 0;
    for (const Piece& piece : *pieces) {
        if (piece.placeholder) {
            // The index cannot run past the end, because fits has already walked the same
            // placeholders in the same order.
            appendPlaceholder(out, *piece.placeholder, args[next++]);
        } else {
            out.append(piece.literal);
        }
    }
    return out;
}
