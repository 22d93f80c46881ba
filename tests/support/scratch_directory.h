#pragma once

// A fresh directory under the system's temporary folder for one test's files, removed afterwards.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class ScratchDirectory {
  public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return path_; }
    // The full path of a file (or a relative path such as "quarvel/QUARVL13.INI") inside the directory.
    std::string File(const std::string& relativePath) const;
    // Writes bytes to the named file in the directory and returns its full path.
    std::string Write(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const;

  private:
    std::string path_;
};

}  // namespace testsupport
