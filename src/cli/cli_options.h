#pragma once

// The command line of the describe form:
// quarvel-print --describe[=json|text] [--verify] [--password-file FILE] TABLE...

#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

enum class DescribeFormat { Json, Text };

struct DescribeOptions {
    DescribeFormat format = DescribeFormat::Json;
    std::string passwordFile;  // empty: none
    std::vector<std::string> tables;
    bool verify = false;  // read the records too (describing alone reads only headers)
};

// A command line that cannot be run; the message says why.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// True when the arguments (without the program name) ask for the describe form.
bool IsDescribeCommand(const std::vector<std::string>& args);
// True when the arguments ask for help.
bool IsHelpCommand(const std::vector<std::string>& args);

// Parses the describe form. Throws UsageError.
DescribeOptions ParseDescribeOptions(const std::vector<std::string>& args);

// The text of --help.
std::string HelpText();

}  // namespace cli
