#pragma once

// quarvel-print's exit statuses, the same for printing and describing.

namespace cli {

enum ExitStatus : int {
    kExitSuccess = 0,
    // A table could not be printed or described, or the output could not be written.
    kExitFailure = 1,
    // Nothing was tried: the command line is wrong, or the password file it names cannot be read.
    kExitUsage = 2,
};

}  // namespace cli
