/*
 * Holds one property-list value in a variant and converts it on reading. Arrays and dictionaries
 * are heap objects with a single owning Value, so copying clones them deeply, moving hands the
 * pointer over, and clear() deletes them. The const readers leave the value as it is, while the
 * two non-const container readers first turn it into the container asked for.
 */
#include "s2d/Value.h"

#include <cstdio>
#include <cstdlib>

namespace s2d {

const Value Value::Null;

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
}  // namespace

Value::Value(ValueVector v) : data_(new ValueVector(std::move(v))) {}
Value::Value(ValueMap v) : data_(new ValueMap(std::move(v))) {}

Value::Value(const Value& o) { *this = o; }

// Copying the variant copies a container's bare pointer, so the source must let go of it or both
// destructors would delete it.
Value::Value(Value&& o) noexcept : data_(o.data_) { o.data_ = std::monostate{}; }

Value& Value::operator=(const Value& o) {
    if (this == &o) return *this;
    // The copy is finished before clear() runs, because o may sit inside this value's own
    // container, as in v = v.asValueVector()[0], and would be destroyed with it.
    decltype(data_) copy;
    if (auto* v = std::get_if<ValueVector*>(&o.data_)) {
        copy = new ValueVector(**v);
    } else if (auto* m = std::get_if<ValueMap*>(&o.data_)) {
        copy = new ValueMap(**m);
    } else {
        copy = o.data_;
    }
    clear();
    data_ = copy;
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    clear();
    data_ = o.data_;
    o.data_ = std::monostate{};
    return *this;
}

Value::~Value() { clear(); }

void Value::clear() {
    if (auto* v = std::get_if<ValueVector*>(&data_)) delete *v;
    if (auto* m = std::get_if<ValueMap*>(&data_)) delete *m;
    data_ = std::monostate{};
}

Value::Type Value::getType() const {
    // The numbers are positions in the variant's list of alternatives, so reordering that list
    // means renumbering here.
    switch (data_.index()) {
        case 1: return Type::BOOLEAN;
        case 2: return Type::INTEGER;
        case 3: return Type::DOUBLE;
        case 4: return Type::STRING;
        case 5: return Type::VECTOR;
        case 6: return Type::MAP;
        default: return Type::NONE;
    }
}

bool Value::asBool() const {
    if (auto* b = std::get_if<bool>(&data_)) return *b;
    if (auto* i = std::get_if<long long>(&data_)) return *i != 0;
    if (auto* d = std::get_if<double>(&data_)) return *d != 0.0;
    // Just these three texts are false; "no" and "0.0" read as true.
    if (auto* s = std::get_if<std::string>(&data_)) return !(s->empty() || *s == "0" || *s == "false");
    return false;
}

long long Value::asLongLong() const {
    if (auto* b = std::get_if<bool>(&data_)) return *b ? 1 : 0;
    if (auto* i = std::get_if<long long>(&data_)) return *i;
    if (auto* d = std::get_if<double>(&data_)) return static_cast<long long>(*d);
    // Parsing stops at the first character that does not fit: "12px" gives 12, "3.9" gives 3 and
    // "abc" gives 0.
    if (auto* s = std::get_if<std::string>(&data_)) return std::strtoll(s->c_str(), nullptr, 10);
    return 0;
}

int Value::asInt() const { return static_cast<int>(asLongLong()); }

double Value::asDouble() const {
    if (auto* d = std::get_if<double>(&data_)) return *d;
    if (auto* s = std::get_if<std::string>(&data_)) return std::strtod(s->c_str(), nullptr);
    return static_cast<double>(asLongLong());
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    if (auto* s = std::get_if<std::string>(&data_)) return *s;
    if (auto* b = std::get_if<bool>(&data_)) return *b ? "true" : "false";
    if (auto* i = std::get_if<long long>(&data_)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&data_)) {
        char buffer[64];
        // %g keeps six significant digits, so 1234567.0 becomes "1.23457e+06".
        std::snprintf(buffer, sizeof buffer, "%g", *d);
        return buffer;
    }
    return {};
}

const ValueVector& Value::asValueVector() const {
    auto* v = std::get_if<ValueVector*>(&data_);
    return v ? **v : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    auto* m = std::get_if<ValueMap*>(&data_);
    return m ? **m : kEmptyMap;
}

ValueVector& Value::asValueVector() {
    // A value of another kind is discarded here, so merely calling this on a text loses the text.
    if (!std::holds_alternative<ValueVector*>(data_)) *this = Value(ValueVector{});
    return *std::get<ValueVector*>(data_);
}

ValueMap& Value::asValueMap() {
    if (!std::holds_alternative<ValueMap*>(data_)) *this = Value(ValueMap{});
    return *std::get<ValueMap*>(data_);
}

bool Value::operator==(const Value& o) const {
    if (getType() != o.getType()) return false;
    // Containers are compared by content, since comparing the variants would compare addresses.
    // Kinds must match first, so integer 1 and double 1.0 are unequal.
    switch (getType()) {
        case Type::VECTOR: return asValueVector() == o.asValueVector();
        case Type::MAP: return asValueMap() == o.asValueMap();
        default: return data_ == o.data_;
    }
}

}  // namespace s2d
