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

class ByteSource {
  public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t Size() const = 0;
    // count bytes at offset; fewer at the end, none past it.
    virtual std::vector<std::uint8_t> ReadAt(std::uint64_t offset, std::size_t count) const = 0;
};

// Bytes that stay where they are while the source lives.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t Size() const override { return bytes_.size(); }
    std::vector<std::uint8_t> ReadAt(std::uint64_t offset, std::size_t count) const override {
        if (offset >= bytes_.size()) return {};
        const auto rest = bytes_.subspan(static_cast<std::size_t>(offset));
        const auto taken = rest.first(std::min(count, rest.size()));
        return {taken.begin(), taken.end()};
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace engine
