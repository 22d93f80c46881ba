#include "passwords/password_list_codec.h"

#include <optional>

namespace passwords {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsPlainCharacter(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F && byte != '\\';
}

std::optional<int> HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return std::nullopt;
}

void AppendEscaped(std::string& secret, const std::string& password) {
    for (const char character : password) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsPlainCharacter(byte)) {
            secret += character;
        } else {
            secret += "\\x";
            secret += kHexDigits[byte >> 4];
            secret += kHexDigits[byte & 0x0F];
        }
    }
}

std::string Unescape(const std::string& line) {
    std::string password;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x') {
            const auto high = HexValue(line[i + 2]);
            const auto low = HexValue(line[i + 3]);
            if (high && low) {
                password += static_cast<char>(*high * 16 + *low);
                i += 3;
                continue;
            }
        }
        password += line[i];
    }
    return password;
}

}  // namespace

std::string EncodePasswordList(const std::vector<std::string>& passwords) {
    std::string secret;
    for (const std::string& password : passwords) {
        if (!secret.empty()) secret += '\n';
        AppendEscaped(secret, password);
    }
    return secret;
}

std::vector<std::string> DecodePasswordList(const std::string& secret) {
    std::vector<std::string> passwords;
    std::size_t lineStart = 0;
    while (lineStart <= secret.size()) {
        std::size_t lineEnd = secret.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = secret.size();
        std::string password = Unescape(secret.substr(lineStart, lineEnd - lineStart));
        if (!password.empty()) passwords.push_back(std::move(password));
        lineStart = lineEnd + 1;
    }
    return passwords;
}

}  // namespace passwords
