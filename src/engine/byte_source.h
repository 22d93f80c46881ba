#pragma once

// Where a reader's bytes come from: a table's file held open (file_source.h), or bytes in memory for tests
// and fuzzers. Reads are bounded by the source: a count taken from a file never allocates more than the
// source holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A pass over a whole file reads it in runs of about this many bytes into one buffer: large enough that a
// read's system call costs little beside the copying, small enough for the buffer to stay in cache.
inline constexpr std::size_t kReadRunBytes = std::size_t{256} * 1024;

class ByteSource {
  public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t Size() const = 0;
    // Fills into with the bytes at offset and returns how many it got: fewer at the end, none past it.
    // A reader walking a large file reuses one buffer, so a pass costs no allocation per read.
    virtual std::size_t ReadInto(std::uint64_t offset, std::span<std::uint8_t> into) const = 0;

    // count bytes at offset; fewer at the end, none past it.
    std::vector<std::uint8_t> ReadAt(std::uint64_t offset, std::size_t count) const {
        if (offset >= Size()) return {};
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, Size() - offset)));
        bytes.resize(ReadInto(offset, bytes));
        return bytes;
    }
};

// Bytes that stay where they are while the source lives.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t Size() const override { return bytes_.size(); }
    std::size_t ReadInto(std::uint64_t offset, std::span<std::uint8_t> into) const override {
        if (offset >= bytes_.size()) return 0;
        const auto rest = bytes_.subspan(static_cast<std::size_t>(offset));
        const auto taken = rest.first(std::min(into.size(), rest.size()));
        std::copy(taken.begin(), taken.end(), into.begin());
        return taken.size();
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace engine
