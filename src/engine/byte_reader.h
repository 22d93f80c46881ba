#pragma once

// Bounded reading of untrusted bytes. A read past the end fails and stays failed: every later
// getter returns 0, so a reader can decode a whole record and check ok() once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return ok_ ? bytes_.size() - pos_ : 0; }

    // Moves to an absolute offset; an offset beyond the end fails.
    void Seek(std::size_t offset) {
        if (offset > bytes_.size())
            ok_ = false;
        else
            pos_ = offset;
    }
    void Skip(std::size_t count) { Seek(count > bytes_.size() - pos_ ? bytes_.size() + 1 : pos_ + count); }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)); }
    std::uint16_t U16LE() { return static_cast<std::uint16_t>(Take(2)); }
    std::uint32_t U32LE() { return static_cast<std::uint32_t>(Take(4)); }
    std::uint16_t U16BE() { return static_cast<std::uint16_t>(TakeBE(2)); }
    std::uint32_t U32BE() { return static_cast<std::uint32_t>(TakeBE(4)); }

    // count bytes (empty span once failed).
    std::span<const std::uint8_t> Bytes(std::size_t count) {
        if (!ok_ || count > bytes_.size() - pos_) {
            ok_ = false;
            return {};
        }
        auto out = bytes_.subspan(pos_, count);
        pos_ += count;
        return out;
    }

    // Bytes up to the first zero within maxLength bytes; the reader moves past the zero (or maxLength).
    std::string ZString(std::size_t maxLength) {
        std::string out;
        for (std::size_t i = 0; i < maxLength && ok_; ++i) {
            std::uint8_t c = U8();
            if (!ok_ || c == 0) break;
            out.push_back(static_cast<char>(c));
        }
        return out;
    }

  private:
    std::uint64_t Take(std::size_t n) {
        auto b = Bytes(n);
        std::uint64_t v = 0;
        for (std::size_t i = b.size(); i-- > 0;) v = (v << 8) | b[i];
        return v;
    }
    std::uint64_t TakeBE(std::size_t n) {
        auto b = Bytes(n);
        std::uint64_t v = 0;
        for (std::uint8_t c : b) v = (v << 8) | c;
        return v;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace engine
