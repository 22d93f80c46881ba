#pragma once

// Settings files as raw bytes, so that tests can compare them byte for byte.

#include <filesystem>
#include <string>
#include <string_view>

void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& file);
// Names of the entries of a folder, sorted.
std::string FolderListing(const std::filesystem::path& folder);
