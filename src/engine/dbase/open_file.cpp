#include "engine/dbase/open_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/errors.h"

namespace engine::dbase {

OpenFile::OpenFile(const std::string& path) : in_(path, std::ios::binary) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (!in_) throw EDatabaseError(name + ": cannot open the file (" + std::generic_category().message(errno) + ")");
    in_.seekg(0, std::ios::end);
    const auto end = in_.tellg();
    if (end < 0) throw EDatabaseError(name + ": cannot read the file");
    size_ = static_cast<std::uint64_t>(end);
}

std::vector<std::uint8_t> OpenFile::ReadAt(std::uint64_t offset, std::size_t count) {
    if (offset >= size_) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)));
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
    return bytes;
}

}  // namespace engine::dbase
