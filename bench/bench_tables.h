#pragma once

// Tables for the benchmarks, made with the test fixture writers: a dBASE III table and an unkeyed Paradox 7
// table of the same four fields, with as many (blank) records as asked, stored in full as real files.

#include <cstdint>
#include <string>

namespace benchtables {

// Each writes <folder>/<stem>.DBF or .DB and returns its path.
std::string WriteDbaseTable(const std::string& folder, const std::string& stem, std::uint32_t records);
std::string WriteParadoxTable(const std::string& folder, const std::string& stem, std::uint32_t records);

}  // namespace benchtables
