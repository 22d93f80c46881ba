#pragma once

// What the file readers of both formats return: the value they read, or the error that stopped them, as a
// kind plus a detail naming the defect. Readers never throw; the engine's public calls turn an error into
// EDatabaseError or a Warning, both naming the file.

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/errors.h"
#include "engine/warning.h"

namespace engine {

struct ReadError {
    enum class Kind {
        Unreadable,   // the system could not open or read the file
        Foreign,      // not the kind of file expected here, or a companion of another table
        Unsupported,  // a version or variant of the format that is not read
        Truncated,    // the file ends before something it declares
        Malformed,    // a value out of range, or values of the file that disagree
        NoPassword,   // the table is protected, and no password given matches it
    };

    Kind kind = Kind::Malformed;
    std::string detail;  // "record size 33 does not match its fields (32 bytes)": no file name

    static ReadError Unreadable(std::string detail) { return {Kind::Unreadable, std::move(detail)}; }
    static ReadError Foreign(std::string detail) { return {Kind::Foreign, std::move(detail)}; }
    static ReadError Unsupported(std::string detail) { return {Kind::Unsupported, std::move(detail)}; }
    static ReadError Truncated(std::string detail) { return {Kind::Truncated, std::move(detail)}; }
    static ReadError Malformed(std::string detail) { return {Kind::Malformed, std::move(detail)}; }
    static ReadError NoPassword(std::string detail) { return {Kind::NoPassword, std::move(detail)}; }

    bool operator==(const ReadError&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ReadError& error) {
    return out << error.detail;
}

// "FILE: detail", as the engine's calls raise it.
inline EDatabaseError DatabaseError(const std::string& fileName, const ReadError& error) {
    return EDatabaseError(fileName + ": " + error.detail);
}

// A companion file that cannot be read leaves the table readable: what it would have told is left out.
inline Warning DamagedFileWarning(const std::string& fileName, const ReadError& error) {
    return {Warning::Kind::Damaged, fileName, error.detail};
}

template <class T>
class Parsed {
  public:
    Parsed(T value) : value_(std::move(value)) {}
    Parsed(ReadError error) : error_(std::move(error)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // What stopped the reader; only when it failed.
    const ReadError& defect() const { return error_; }

  private:
    std::optional<T> value_;
    ReadError error_;
};

}  // namespace engine
