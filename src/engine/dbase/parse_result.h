#pragma once

// What a dBASE file reader returns: the value it read, or the one defect that stopped it.
// The readers never throw; the table layer turns a defect into EDatabaseError or a warning.

#include <optional>
#include <string>
#include <utility>

namespace engine::dbase {

template <class T>
class Parsed {
  public:
    Parsed(T value) : value_(std::move(value)) {}
    static Parsed Defect(std::string detail) { return Parsed(std::nullopt, std::move(detail)); }

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // Names the defect; empty when the read succeeded.
    const std::string& defect() const { return defect_; }

  private:
    Parsed(std::nullopt_t, std::string detail) : defect_(std::move(detail)) {}

    std::optional<T> value_;
    std::string defect_;
};

}  // namespace engine::dbase
