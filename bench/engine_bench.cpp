// Opening and describing one table, as quarvel-print --describe does: only headers are read, so the cost
// must not grow with the number of records.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "engine/session.h"
#include "engine/table.h"
#include "engine/text_codec.h"
#include "scratch_directory.h"

namespace {

const std::filesystem::path kCorpus = QUARVEL_CORPUS_DIR;

void Describe(benchmark::State& state, const std::string& path) {
    const engine::Session session;
    for (auto _ : state) {
        const auto table = engine::Table::Open(path, session);
        engine::TableProperties properties;
        std::vector<engine::FieldDescriptor> descriptors;
        engine::LanguageDriverInfo driver;
        engine::GetTableProperties(*table, properties);
        engine::GetFieldDescriptors(*table, descriptors);
        engine::GetLanguageDriver(*table, driver);
        for (int k = 1; k <= properties.validityCheckCount; ++k) {
            engine::ValidityCheck check;
            engine::GetValidityCheck(*table, k, check);
            benchmark::DoNotOptimize(check);
        }
        benchmark::DoNotOptimize(table->IndexDefs().data());
    }
}

void OpenAndDescribe(benchmark::State& state, const std::string& relativePath) {
    const std::string path = (kCorpus / relativePath).string();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError(("no corpus file " + path).c_str());
        return;
    }
    Describe(state, path);
}

// The same table with 10 and with 1,000,000 records (stored in full): the cost must be the same.
void ByRecordCount(benchmark::State& state,
                   std::string (*write)(const std::string& folder, const std::string& stem, std::uint32_t records)) {
    const testsupport::ScratchDirectory folder;
    Describe(state, write(folder.Path(), "T", static_cast<std::uint32_t>(state.range(0))));
}
BENCHMARK_CAPTURE(ByRecordCount, Dbase, &benchtables::WriteDbaseTable)->Arg(10)->Arg(1'000'000);
BENCHMARK_CAPTURE(ByRecordCount, Paradox, &benchtables::WriteParadoxTable)->Arg(10)->Arg(1'000'000);

// Every table of a folder of 10 and of 1,000 tables described by one session, as quarvel-print --describe
// does with many files: the session lists the folder once, so the cost per table (items/s) must be the same.
void EveryTableOfAFolder(benchmark::State& state) {
    const testsupport::ScratchDirectory folder;
    std::vector<std::string> tables;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        tables.push_back(benchtables::WriteParadoxTable(folder.Path(), "T" + std::to_string(i), 10));
    // A folder changed in the last moments is listed again each time: its time stamp may not show the change yet.
    std::filesystem::last_write_time(folder.Path(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const engine::Session session;
    for (auto _ : state)
        for (const std::string& path : tables) benchmark::DoNotOptimize(engine::Table::Open(path, session));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EveryTableOfAFolder)->Arg(10)->Arg(1000);

// A small keyed table with a primary index and validity checks (3 records).
BENCHMARK_CAPTURE(OpenAndDescribe, ParadoxSmall,
                  std::string("paradox/leonhad_paradoxdriver/src/test/resources/joins/C.DB"));
// The largest Paradox table of the corpus (43,185 records, 1.4 MB) with its primary index and checks.
BENCHMARK_CAPTURE(OpenAndDescribe, ParadoxLargest,
                  std::string("paradox/leonhad_paradoxdriver/src/test/resources/areas/ZIPCODES.DB"));
// A small dBASE IV table with a memo file and a production index of five tags (3 records).
BENCHMARK_CAPTURE(OpenAndDescribe, DbaseSmall, std::string("dbase/generated/xbase64_4/CUST4.DBF"));
// The largest dBASE table of the corpus with a production index (1,561 records, 220 KB of index).
BENCHMARK_CAPTURE(OpenAndDescribe, DbaseIndexedLargest, std::string("dbase/lynxnake_tDBF/demo/data/disco.DBF"));
// The largest table of the dBASE corpus (FoxPro 2, 975 records of 59 fields, 0.9 MB) with its memo file.
BENCHMARK_CAPTURE(OpenAndDescribe, DbaseLargest, std::string("dbase/infused_dbf/spec/fixtures/dbase_f5.dbf"));
// The GBK table of the corpus: its text goes through iconv.
BENCHMARK_CAPTURE(OpenAndDescribe, DbaseGbk, std::string("dbase/albfernandez_javadbf/src/test/resources/gbk.dbf"));

// One field name of ten bytes converted by the program's own table (Windows ANSI) and by iconv (GBK).
void ConvertFieldName(benchmark::State& state, int codePage, const std::string& name) {
    const auto codec = engine::TextCodec::ForCodePage(codePage);
    for (auto _ : state) benchmark::DoNotOptimize(codec->ToUtf8(name));
}
BENCHMARK_CAPTURE(ConvertFieldName, WindowsAnsi, 1252, std::string("Caf\xE9 Cr\xE8me"));
BENCHMARK_CAPTURE(ConvertFieldName, Gbk, 936, std::string("\xC9\xE8\xBC\xC6\xB1\xE0\xBA\xC5ID"));

}  // namespace
