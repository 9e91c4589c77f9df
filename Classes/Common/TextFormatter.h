#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One argument of a data-driven format text: an integer, a real or a text.
class FormatArg {
public:
    enum class Kind { Integer, Real, Text };

    template <class T>
        requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
    FormatArg(T v) : kind_(Kind::Integer), unsigned_(std::is_unsigned_v<T>) {
        if constexpr (std::is_unsigned_v<T>) {
            unsignedValue_ = v;
        } else {
            signedValue_ = v;
        }
    }
    FormatArg(bool v) : kind_(Kind::Integer), signedValue_(v ? 1 : 0) {}
    FormatArg(double v) : kind_(Kind::Real), real_(v) {}
    FormatArg(float v) : kind_(Kind::Real), real_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    bool isUnsigned() const { return unsigned_; }
    long long asSigned() const { return unsigned_ ? static_cast<long long>(unsignedValue_) : signedValue_; }
    unsigned long long asUnsigned() const {
        return unsigned_ ? unsignedValue_ : static_cast<unsigned long long>(signedValue_);
    }
    // Integers are accepted where a real is asked for.
    double asReal() const {
        if (kind_ == Kind::Real) return real_;
        return unsigned_ ? static_cast<double>(unsignedValue_) : static_cast<double>(signedValue_);
    }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    bool unsigned_ = false;
    long long signedValue_ = 0;
    unsigned long long unsignedValue_ = 0;
    double real_ = 0.0;
    std::string_view text_;
};

// The one formatter for format texts that come from data (game-data rows, the story file):
// the printf-style placeholders are checked against the arguments before anything is
// formatted, so a data text can never read a missing argument or the wrong kind. A text that
// does not fit its arguments is logged and shown raw.
//
// Accepted placeholders: "%%" and %[flags][width][.precision][length]conversion with flags
// from "-+ #0", width and precision up to 64, any of the length modifiers hh h l ll j z t L
// (ignored: the argument's kind decides), and the conversions d i u x X o (integer),
// f F e E g G (real; an integer argument is converted) and s (text). Anything else (%n, %p,
// %c, "*" widths, positional arguments) refuses the text. Arguments beyond the placeholders
// are ignored, as printf does.
class TextFormatter {
public:
    template <class... Args>
    static std::string format(const std::string& pattern, const Args&... args) {
        return formatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
    }
    static std::string formatList(const std::string& pattern, const std::vector<FormatArg>& args);

    // Whether formatList would fill the pattern with these arguments rather than show it raw.
    static bool accepts(const std::string& pattern, const std::vector<FormatArg>& args);
};
