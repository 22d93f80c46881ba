#pragma once

// Text rules of the settings file: blanks, names without regard to case, bytes from old Windows files.

#include <cstddef>
#include <string>
#include <string_view>

namespace settings {

bool IsBlank(char c);

// Without the spaces and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// ASCII letters folded to lower case; other bytes stay, so names from any code page still compare exactly.
std::string FoldCase(std::string_view name);

bool NamesEqual(std::string_view a, std::string_view b);

// Text as UTF-8. Files written on Windows hold Windows-1252 bytes: text that is not valid UTF-8 is read as such.
std::string ToUtf8(std::string_view bytes);

// The first maxCharacters characters (code points) of UTF-8 text.
std::string FirstCharacters(std::string text, std::size_t maxCharacters);

}  // namespace settings
