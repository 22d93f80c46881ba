#pragma once

// File names are bytes, as the file system gives them; what is shown of them is UTF-8 text. Bytes that are not
// UTF-8 (Latin-1 names from old media and archives) are shown as \xHH, with two upper-case hex digits: a name
// "K\xFCche.dbf" is listed, described and printed under that name, and opened by its real bytes. A backslash
// that would read as such an escape is itself written \x5C, so that every shown path leads back to its file.

#include <string>
#include <string_view>

namespace engine {

// The path as UTF-8 text; unchanged when it is UTF-8 and holds no "\xHH" of its own.
std::string ShownPath(std::string_view bytes);
// The bytes of the path that ShownPath showed as shown.
std::string PathBytes(std::string_view shown);
// The last part of path (the bytes of a path), as shown.
std::string ShownFileName(const std::string& path);

}  // namespace engine
