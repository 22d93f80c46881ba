// Writes the tables bench/compare-peers times into the folder named on the command line: a dBASE III and a
// Paradox table of 10 and of 1,000,000 records, and with --large the two sparse tables of about 2 GB.

#include <cstdio>
#include <cstring>
#include <exception>

#include "bench_tables.h"

int main(int argc, char** argv) {
    const bool large = argc == 3 && std::strcmp(argv[2], "--large") == 0;
    if (argc != 2 && !large) {
        std::fprintf(stderr, "usage: make_bench_tables FOLDER [--large]\n");
        return 2;
    }
    try {
        for (const std::uint32_t records : {10u, 1'000'000u}) {
            const std::string stem = records == 10 ? "SMALL" : "MILLION";
            benchtables::WriteDbaseTable(argv[1], stem, records);
            benchtables::WriteParadoxTable(argv[1], stem, records);
        }
        if (large) {
            benchtables::WriteLargeDbaseTable(argv[1], "LARGE");
            benchtables::WriteLargeParadoxTable(argv[1], "LARGE");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_bench_tables: %s\n", error.what());
        return 1;
    }
    return 0;
}
