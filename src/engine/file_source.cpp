#include "engine/file_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// What a file that is not a regular one is, for the message that refuses it.
const char* KindOfSpecialFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a special file";
}

ReadError NotRegular(mode_t mode) {
    return ReadError::Unreadable(std::string("is ") + KindOfSpecialFile(mode) + ", not a regular file");
}

class FileSource final : public ByteSource {
  public:
    FileSource(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}
    ~FileSource() override { ::close(descriptor_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uint64_t Size() const override { return size_; }

    // A read the system refuses ends the bytes there, as the end of the file would: the readers then name
    // what is missing.
    std::size_t ReadInto(std::uint64_t offset, std::span<std::uint8_t> into) const override {
        if (offset >= size_) return 0;
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size_ - offset));
        std::size_t done = 0;
        while (done < wanted) {
            const ssize_t got =
                ::pread(descriptor_, into.data() + done, wanted - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

  private:
    int descriptor_;
    std::uint64_t size_;
};

}  // namespace

Parsed<std::unique_ptr<ByteSource>> OpenFileSource(const std::string& path) {
    // Only a regular file has a size to read up to; opening a named pipe would wait for a writer, and
    // opening a device may act on it. Such files are refused before they are opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return ReadError::Unreadable("cannot open the file (" + Reason(errno) + ")");
    if (!S_ISREG(status.st_mode)) return NotRegular(status.st_mode);
    // Not waiting either when the name has been given to a pipe since: what was opened is looked at again.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return ReadError::Unreadable("cannot open the file (" + Reason(errno) + ")");
    if (::fstat(descriptor, &status) != 0) {
        const int statError = errno;
        ::close(descriptor);
        return ReadError::Unreadable("cannot read the file (" + Reason(statError) + ")");
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return NotRegular(status.st_mode);
    }
    return std::unique_ptr<ByteSource>(
        std::make_unique<FileSource>(descriptor, static_cast<std::uint64_t>(status.st_size)));
}

}  // namespace engine
