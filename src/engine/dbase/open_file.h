#pragma once

// One file held open for several reads: a table header read in two steps, or an index's tag headers.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine::dbase {

class OpenFile {
  public:
    // Throws EDatabaseError naming the file when it cannot be opened.
    explicit OpenFile(const std::string& path);

    std::uint64_t Size() const { return size_; }
    // count bytes at offset; fewer at the end of the file.
    std::vector<std::uint8_t> ReadAt(std::uint64_t offset, std::size_t count);

  private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

}  // namespace engine::dbase
