#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Raised by every engine operation that is not one of the five result-code calls.
// The message names the file and the defect, e.g. "CUSTOMER.DB: header length 12 is shorter than 88".
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const std::string& message) : std::runtime_error(message) {}
};

// A database error that carries the engine's result code.
class EEngineError : public EDatabaseError {
public:
    EEngineError(const std::string& message, std::uint16_t code) : EDatabaseError(message), code_(code) {}
    std::uint16_t Code() const { return code_; }

private:
    std::uint16_t code_;
};

}  // namespace engine
