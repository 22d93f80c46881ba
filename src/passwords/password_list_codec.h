#pragma once

#include <string>
#include <vector>

// The password list as one secret: one password a line, every byte outside printable ASCII and the
// backslash written as an escape, so the secret is plain ASCII text, one line per password, whatever
// bytes the passwords hold.
namespace passwords {

std::string EncodePasswordList(const std::vector<std::string>& passwords);
// Empty lines give no password; an escape that is not one of ours stands for itself.
std::vector<std::string> DecodePasswordList(const std::string& secret);

}  // namespace passwords
