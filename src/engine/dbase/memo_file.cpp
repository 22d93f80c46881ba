#include "engine/dbase/memo_file.h"

#include <string>

#include "engine/byte_reader.h"
#include "engine/dbase/dbf_header.h"

namespace engine::dbase {

namespace {

constexpr std::uint32_t kDbaseIIIBlockSize = 512;
constexpr std::size_t kNextFreeBlockBytes = 4;
// In the version byte of a dBASE table: its memo file has the dBASE IV layout.
constexpr std::uint8_t kDbaseIVMemoBit = 0x08;
// Memo blocks are whole multiples of 64 bytes, and no larger than the usual 16-bit block length can say.
constexpr std::uint32_t kBlockUnit = 64;
constexpr std::uint32_t kMaxBlockSize = 0xFFFF;

// dBASE IV keeps the block length in bytes 20-21. Some writers (JxBase) leave those zero and put it, as 32 bits,
// in bytes 4-7, which dBASE itself leaves zero; 0 when neither holds one.
std::uint32_t DbaseIVBlockSize(ByteReader& in) {
    in.Seek(20);
    if (const std::uint16_t blockLength = in.U16LE(); blockLength != 0) return blockLength;
    in.Seek(4);
    const std::uint32_t wide = in.U32LE();
    return wide % kBlockUnit == 0 && wide <= kMaxBlockSize ? wide : 0;
}

}  // namespace

// A table marked as dBASE III's (0x03 or 0x83, whatever its memo fields) has a dBASE III memo file, as DBD::XBase
// also reads it; level 7 always writes the dBASE IV layout.
MemoFileKind MemoFileKindOf(std::uint8_t tableVersion) {
    const auto flavor = FlavorOfVersion(tableVersion);
    if (flavor == DbfFlavor::FoxPro) return MemoFileKind::FoxPro;
    if (flavor == DbfFlavor::Level7 || (tableVersion & kDbaseIVMemoBit) != 0) return MemoFileKind::DbaseIV;
    return MemoFileKind::DbaseIII;
}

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
            return DbaseIVBlockSize(in);
    }
    return ReadError::Unsupported("unknown memo file kind");
}

}  // namespace engine::dbase
