#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine::paradox {

// The checksum a Paradox header keeps of its table's master password; 0 for the empty password.
// A password is right when its checksum equals the stored one.
std::uint32_t PasswordChecksum(std::string_view password);

// Decrypts in place a data block of a protected table, keyed by the checksum its header keeps (not by the
// password); blockNumber counts from 1. Only whole 256-byte chunks are encrypted.
void DecryptDataBlock(std::span<std::uint8_t> block, std::uint32_t checksum, std::uint16_t blockNumber);

}  // namespace engine::paradox
