#pragma once

#include <cstdint>
#include <string_view>

namespace engine::paradox {

// The checksum a Paradox header keeps of its table's master password; 0 for the empty password.
// A password is right when its checksum equals the stored one.
std::uint32_t PasswordChecksum(std::string_view password);

}  // namespace engine::paradox
