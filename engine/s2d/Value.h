#pragma once
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace s2d {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A property-list value: nothing, a boolean, a number, a text, an array or a dictionary.
// Reading it as another kind converts where that makes sense (text "12" as 12) and otherwise
// gives the kind's empty value.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    Value() = default;
    Value(bool v) : data_(v) {}                     // NOLINT: implicit like the literal it holds
    Value(int v) : data_(static_cast<long long>(v)) {}  // NOLINT
    Value(long long v) : data_(v) {}                // NOLINT
    Value(float v) : data_(static_cast<double>(v)) {}   // NOLINT
    Value(double v) : data_(v) {}                   // NOLINT
    Value(const char* v) : data_(std::string(v ? v : "")) {}  // NOLINT
    Value(std::string v) : data_(std::move(v)) {}   // NOLINT
    Value(ValueVector v);                           // NOLINT
    Value(ValueMap v);                              // NOLINT
    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type getType() const;
    bool isNull() const { return getType() == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    long long asLongLong() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // Empty containers when the value is of another kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

    static const Value Null;

private:
    void clear();
    // Containers sit behind pointers because Value is incomplete inside its own variant.
    std::variant<std::monostate, bool, long long, double, std::string, ValueVector*, ValueMap*> data_;
};

}  // namespace s2d
