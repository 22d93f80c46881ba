#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Raised by every engine operation that is not one of the five result-code calls.
// The message names the file and the defect, e.g. "CUSTOMER.DB: header length 12 is shorter than 88".
class EDatabaseError : public std::runtime_error {
  public:
    explicit EDatabaseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
