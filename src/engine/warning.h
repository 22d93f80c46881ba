#pragma once

// A defect found beside a readable table: the table is still described, but something about it or its
// companion files is missing, damaged or disagrees.

#include <ostream>
#include <string>

namespace engine {

struct Warning {
    enum class Kind {
        MissingFile,  // a companion file the table expects is not there
        Damaged,      // a file holds something that cannot be right; what it would have told is left out
        OutOfDate,    // a companion file was written for another state of the table and is not used
        Mismatch,     // the table's data disagrees with its header (found when verifying)
        NotRead,      // a part of the table this engine does not read
    };

    Kind kind = Kind::Damaged;
    std::string file;    // the file's name without folder; empty when the detail names it
    std::string detail;  // what is wrong, in words

    // "FILE: detail", as warnings are shown.
    std::string Text() const { return file.empty() ? detail : file + ": " + detail; }
    bool operator==(const Warning&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Warning& warning) {
    return out << warning.Text();
}

}  // namespace engine
