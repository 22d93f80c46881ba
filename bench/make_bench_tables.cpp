// Writes the tables bench/compare-peers times: a dBASE III and a Paradox table of 10 and of 1,000,000
// records into the folder named on the command line.

#include <cstdio>
#include <exception>

#include "bench_tables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bench_tables FOLDER\n");
        return 2;
    }
    try {
        for (const std::uint32_t records : {10u, 1'000'000u}) {
            const std::string stem = records == 10 ? "SMALL" : "MILLION";
            benchtables::WriteDbaseTable(argv[1], stem, records);
            benchtables::WriteParadoxTable(argv[1], stem, records);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_bench_tables: %s\n", error.what());
        return 1;
    }
    return 0;
}
