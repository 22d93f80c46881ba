#include "paradox_data_blocks.h"

#include <algorithm>
#include <stdexcept>

namespace testsupport {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlockHeaderSize = 6;

std::size_t U16At(const Bytes& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

void PutU16(Bytes& bytes, std::size_t at, std::size_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

}  // namespace

Bytes WithDataBlocks(Bytes header, std::uint32_t records, const Bytes& record) {
    const std::size_t recordSize = U16At(header, 0x00);
    const std::size_t blockSize = header[0x05] * std::size_t{1024};
    const std::size_t perBlock = (blockSize - kBlockHeaderSize) / recordSize;
    const std::size_t blocks = (records + perBlock - 1) / perBlock;
    if (blocks > 0xFFFF) throw std::runtime_error("too many records for one Paradox table");
    PutU16(header, 0x0A, blocks);
    PutU16(header, 0x0C, blocks);
    PutU16(header, 0x0E, blocks > 0 ? 1 : 0);
    PutU16(header, 0x10, blocks);
    Bytes file = std::move(header);
    file.reserve(file.size() + blocks * blockSize);
    std::size_t left = records;
    for (std::size_t block = 1; block <= blocks; ++block) {
        const std::size_t at = file.size();
        file.resize(at + blockSize);
        const std::size_t here = std::min(left, perBlock);
        PutU16(file, at, block < blocks ? block + 1 : 0);
        PutU16(file, at + 2, block - 1);
        PutU16(file, at + 4, (here - 1) * recordSize);
        if (!record.empty())
            for (std::size_t r = 0; r < here; ++r)
                std::copy_n(record.begin(), std::min(record.size(), recordSize),
                            file.begin() + static_cast<std::ptrdiff_t>(at + kBlockHeaderSize + r * recordSize));
        left -= here;
    }
    return file;
}

}  // namespace testsupport
