#pragma once

// Text from table files placed into SQL: names, string literals and comments. Whatever the text holds, it
// stays one name, one literal or one comment line, and valid UTF-8: a byte that starts no UTF-8 character
// (file names may hold such bytes) is written as the four characters \xNN.

#include <string>
#include <string_view>

namespace sql {

// "name" with embedded double quotes doubled: keeps blanks, case and reserved words as they are.
std::string QuoteIdentifier(std::string_view name);

// 'text' with embedded single quotes doubled.
std::string QuoteString(std::string_view text);

// A line comment ("-- text"); line breaks and other control characters become blanks so that the text cannot
// end the comment.
std::string Comment(std::string_view text);

}  // namespace sql
