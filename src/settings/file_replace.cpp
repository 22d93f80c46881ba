#include "settings/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace settings {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closing can report a failed write of buffered data, so its result counts.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name beside the file that no one else uses; O_EXCL makes the creation fail rather than share one.
FileDescriptor CreateTemporaryBeside(const std::filesystem::path& path, std::string& temporaryName) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // 0666 less the umask, like any new file, unless the old file's permissions replace it below.
        FileDescriptor fd(::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.Valid() || errno != EEXIST) return fd;
    }
    return FileDescriptor(-1);
}

// Makes the rename itself durable; a file system that cannot sync a folder loses nothing but that.
void SyncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

FileContents ReadFileContents(const std::filesystem::path& path) {
    FileContents contents;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        contents.state = errno == ENOENT ? FileContents::State::Absent : FileContents::State::Unreadable;
        return contents;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            contents.state = FileContents::State::Unreadable;
            contents.bytes.clear();
            return contents;
        }
        if (count == 0) break;
        contents.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    contents.state = FileContents::State::Read;
    return contents;
}

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;

    std::string temporaryName;
    FileDescriptor fd = CreateTemporaryBeside(path, temporaryName);
    if (!fd.Valid()) return false;
    // Best effort: a file system without permissions has none to keep.
    if (exists) ::fchmod(fd.Get(), existing.st_mode & 07777);
    bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    written = fd.Close() && written;
    if (!written || ::rename(temporaryName.c_str(), path.c_str()) != 0) {
        ::unlink(temporaryName.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

}  // namespace settings
