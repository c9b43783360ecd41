// A small JSON value: the form of the state dumps of the script driver.
//
// Header-only apart from reading and writing text (json.cpp), so that any
// screen can build the part of a dump that describes its own state:
//
//     json::Value v = json::Value::object();
//     v["unit"] = json::from(b.unit);      // a table as nested arrays by index
//     v["turn"] = json::from(b.turn);      // a cell as a number
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/cells.h"

namespace json {

class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : kind_(Kind::Bool), bool_(b) {}
    Value(int n) : kind_(Kind::Number), number_(n) {}
    Value(long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(unsigned n) : kind_(Kind::Number), number_(n) {}
    Value(unsigned long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(unsigned long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(double n) : kind_(Kind::Number), number_(n) {}
    Value(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
    Value(std::string_view s) : kind_(Kind::String), string_(s) {}
    Value(const char* s) : kind_(Kind::String), string_(s) {}

    static Value array() {
        Value v;
        v.kind_ = Kind::Array;
        return v;
    }
    static Value array(std::initializer_list<Value> items) {
        Value v = array();
        for (const Value& i : items) v.push(i);
        return v;
    }
    static Value object() {
        Value v;
        v.kind_ = Kind::Object;
        return v;
    }

    Kind kind() const { return kind_; }
    bool isnull() const { return kind_ == Kind::Null; }
    bool isbool() const { return kind_ == Kind::Bool; }
    bool isnumber() const { return kind_ == Kind::Number; }
    bool isstring() const { return kind_ == Kind::String; }
    bool isarray() const { return kind_ == Kind::Array; }
    bool isobject() const { return kind_ == Kind::Object; }
    bool isscalar() const { return kind_ != Kind::Array && kind_ != Kind::Object; }

    bool boolean() const { return bool_; }
    double number() const { return number_; }
    const std::string& string() const { return string_; }

    // Arrays.
    void push(Value v) {
        if (kind_ == Kind::Null) kind_ = Kind::Array;
        if (kind_ != Kind::Array) throw std::logic_error("json: push on a non-array");
        items_.push_back(std::move(v));
    }
    // Elements of an array, or values of an object's members in order.
    std::size_t size() const { return items_.size(); }
    Value& operator[](std::size_t i) { return items_.at(i); }
    const Value& operator[](std::size_t i) const { return items_.at(i); }
    Value& operator[](int i) { return items_.at(static_cast<std::size_t>(i)); }
    const Value& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }

    // Objects: members keep the order in which they were first set.  A null
    // value becomes an object at its first member.
    Value& operator[](std::string_view key) {
        if (kind_ == Kind::Null) kind_ = Kind::Object;
        if (kind_ != Kind::Object) throw std::logic_error("json: member of a non-object");
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) return items_[i];
        keys_.emplace_back(key);
        items_.emplace_back();
        return items_.back();
    }
    Value& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    const Value* find(std::string_view key) const {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) return &items_[i];
        return nullptr;
    }
    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<Value>& items() const { return items_; }

    bool operator==(const Value& o) const {
        return kind_ == o.kind_ && bool_ == o.bool_ && number_ == o.number_ && string_ == o.string_ &&
               keys_ == o.keys_ && items_ == o.items_;
    }

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<std::string> keys_;  // objects only, parallel to items_
    std::vector<Value> items_;
};

// Cells, texts and tables as dump values: a table becomes nested arrays by its
// indexes, so carddata(c, col) is v[c][col].
inline Value from(const rt::I16& v) { return Value(v.get()); }
inline Value from(int v) { return Value(v); }
inline Value from(int16_t v) { return Value(static_cast<int>(v)); }
inline Value from(long long v) { return Value(v); }
inline Value from(bool v) { return Value(v); }
inline Value from(const std::string& v) { return Value(v); }

template <class T, int U0>
Value from(const rt::Table<T, U0>& t) {
    Value v = Value::array();
    for (int i = 0; i <= U0; ++i) v.push(from(t(i)));
    return v;
}

template <class T, int U0, int U1>
Value from(const rt::Table<T, U0, U1>& t) {
    Value v = Value::array();
    for (int i = 0; i <= U0; ++i) {
        Value row = Value::array();
        for (int j = 0; j <= U1; ++j) row.push(from(t(i, j)));
        v.push(std::move(row));
    }
    return v;
}

template <class T, int U0, int U1, int U2>
Value from(const rt::Table<T, U0, U1, U2>& t) {
    Value v = Value::array();
    for (int i = 0; i <= U0; ++i) {
        Value plane = Value::array();
        for (int j = 0; j <= U1; ++j) {
            Value row = Value::array();
            for (int k = 0; k <= U2; ++k) row.push(from(t(i, j, k)));
            plane.push(std::move(row));
        }
        v.push(std::move(plane));
    }
    return v;
}

// Text of a value: objects one member a line, arrays of scalars on one line
// (a table row is one line), other arrays one element a line.  Integers are
// written without a fraction; texts are UTF-8, with bytes that are not UTF-8
// replaced by U+FFFD so the result is always valid JSON.
std::string write(const Value& v);

// Reads a JSON text; throws std::runtime_error with the offset on bad input.
Value parse(std::string_view text);

}  // namespace json
