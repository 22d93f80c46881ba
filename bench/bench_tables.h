#pragma once

// Tables for the benchmarks, made with the test fixture writers: a dBASE III table and an unkeyed Paradox 7
// table of the same four fields, with as many (blank) records as asked, stored in full as real files;
// and, for the speed of verifying, tables of about 2 GB stored sparse.

#include <cstdint>
#include <string>

namespace benchtables {

// Each writes <folder>/<stem>.DBF or .DB and returns its path.
std::string WriteDbaseTable(const std::string& folder, const std::string& stem, std::uint32_t records);
std::string WriteParadoxTable(const std::string& folder, const std::string& stem, std::uint32_t records);

// Tables of about 2 GB whose every record verifying reads: a dBASE III table with a memo field (and its
// .DBT) and a Paradox 7 table with a memo field in 65,535 blocks of 32 KB. Their records are holes in the
// file (blank, taking no disk space); only the Paradox blocks' chain is written. Each returns its path.
std::string WriteLargeDbaseTable(const std::string& folder, const std::string& stem);
std::string WriteLargeParadoxTable(const std::string& folder, const std::string& stem);

}  // namespace benchtables
