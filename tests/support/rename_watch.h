#pragma once

// Counts the files renamed onto one name in a folder, as the kernel reports them (inotify): each count is
// one replacement of that file, whoever made it.

#include <string>

namespace testsupport {

class RenameWatch {
  public:
    // The folder must exist; the file need not.
    RenameWatch(const std::string& folder, std::string fileName);
    ~RenameWatch();
    RenameWatch(const RenameWatch&) = delete;
    RenameWatch& operator=(const RenameWatch&) = delete;

    // Renames onto the file since the watch began.
    int RenamesOnto();

  private:
    int fd_;
    std::string fileName_;
    int renames_ = 0;
};

}  // namespace testsupport
