#pragma once

// A file opened read-only once and held open while its reader needs it: every read is a pread on the one
// descriptor, so a table walked block by block costs no open or stat per block.

#include <memory>
#include <string>

#include "engine/byte_source.h"
#include "engine/read_error.h"

namespace engine {

// The file's size is taken when it is opened. An error (Unreadable) says "cannot open the file (reason)",
// or, without opening it, what a file that is not a regular one is: "is a named pipe, not a regular file".
Parsed<std::unique_ptr<ByteSource>> OpenFileSource(const std::string& path);

}  // namespace engine
