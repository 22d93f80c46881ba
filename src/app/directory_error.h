#pragma once

#include <stdexcept>
#include <string>

// A directory or drive that cannot be entered: it does not exist, is not a directory or cannot be read.
class EDirectoryError : public std::runtime_error {
  public:
    explicit EDirectoryError(const std::string& message) : std::runtime_error(message) {}
};
