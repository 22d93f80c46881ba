#pragma once

// The tables named on the command line: a file stands for itself, a folder for the Paradox and dBASE tables in
// it (and, when recursive, in its sub-folders).

#include <string>
#include <vector>

namespace cli {

struct TableArgument {
    std::string path;  // as given, or the folder as given joined with the table's place in it
    // Where the table lies below the deepest folder that holds every folder given ("" for a file given itself):
    // printing keeps this structure under its output folder, so that tables of one name do not collide.
    std::string subfolder;
};

struct TableArguments {
    std::vector<TableArgument> tables;  // files in the order given, each folder's tables sorted by name
    std::vector<std::string> problems;  // a folder that holds no table or cannot be read, with why
};

// Arguments that are not folders are taken as tables as they are; opening them tells what is wrong with them.
TableArguments ExpandTableArguments(const std::vector<std::string>& arguments, bool recursive);

}  // namespace cli
