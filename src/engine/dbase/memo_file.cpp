#include "engine/dbase/memo_file.h"

#include <string>

#include "engine/byte_reader.h"

namespace engine::dbase {

namespace {

constexpr std::uint32_t kDbaseIIIBlockSize = 512;
constexpr std::size_t kNextFreeBlockBytes = 4;

}  // namespace

Parsed<std::uint32_t> MemoBlockSize(std::span<const std::uint8_t> header, MemoFileKind kind) {
    const std::size_t needed = kind == MemoFileKind::DbaseIII ? kNextFreeBlockBytes
                               : kind == MemoFileKind::FoxPro ? 8
                                                              : kMemoHeaderBytes;
    if (header.size() < needed)
        return ReadError::Truncated("the file is " + std::to_string(header.size()) +
                                    " bytes long, shorter than its header");
    ByteReader in(header);
    switch (kind) {
        case MemoFileKind::DbaseIII:
            return kDbaseIIIBlockSize;
        case MemoFileKind::FoxPro:
            in.Seek(6);
            return std::uint32_t{in.U16BE()};
        case MemoFileKind::DbaseIV:
            in.Seek(20);
            return std::uint32_t{in.U16LE()};
    }
    return ReadError::Unsupported("unknown memo file kind");
}

}  // namespace engine::dbase
