#include "rename_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace testsupport {

RenameWatch::RenameWatch(const std::string& folder, std::string fileName)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), fileName_(std::move(fileName)) {
    // The kernel merges an event into the one queued before it when both look alike, and two renames onto one
    // name look alike; the event of each rename's source name stands between them and keeps them apart.
    if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0) {
        const std::string reason = std::strerror(errno);
        if (fd_ >= 0) ::close(fd_);
        throw std::runtime_error("cannot watch " + folder + ": " + reason);
    }
}

RenameWatch::~RenameWatch() {
    ::close(fd_);
}

int RenameWatch::RenamesOnto() {
    // The kernel queues an event before the rename returns, so everything done so far is there to read.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = ::read(fd_, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) continue;
        if (length < 0 && errno == EAGAIN) break;
        if (length <= 0) throw std::runtime_error(std::string("cannot read file events: ") + std::strerror(errno));
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->mask & IN_Q_OVERFLOW) throw std::runtime_error("file events were lost");
            if ((event->mask & IN_MOVED_TO) && event->len > 0 && fileName_ == event->name) ++renames_;
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return renames_;
}

}  // namespace testsupport
