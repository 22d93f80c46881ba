// The readers of both formats report a defect the same way: one of a closed set of kinds, and a detail that
// names the defect without the file (the engine adds the file's name when it raises or warns).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "damaged_bytes.h"
#include "dbase_fixture_writer.h"
#include "engine/byte_source.h"
#include "engine/dbase/dbase_table.h"
#include "engine/dbase/dbf_header.h"
#include "engine/dbase/mdx_index.h"
#include "engine/dbase/memo_file.h"
#include "engine/paradox/header.h"
#include "engine/paradox/index_files.h"
#include "engine/paradox/paradox_table.h"
#include "engine/paradox/validity_file.h"
#include "engine/session.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

using engine::ReadError;
using Kind = engine::ReadError::Kind;
using Bytes = std::vector<std::uint8_t>;
using testsupport::Changed;
using testsupport::Cut;
namespace paradox = engine::paradox;
namespace dbase = engine::dbase;

testsupport::PxTable KeyedTable() {
    testsupport::PxTable spec;
    spec.fields = {{"Id", 0x16, 4}, {"Name", 0x01, 20}};
    spec.keyFields = 1;
    return spec;
}

template <class T>
ReadError ErrorOf(const engine::Parsed<T>& result) {
    if (result) return {Kind::Malformed, "(read without error)"};
    return result.defect();
}

ReadError ErrorOf(const std::optional<ReadError>& error) {
    return error.value_or(ReadError{Kind::Malformed, "(read without error)"});
}

paradox::Header HeaderOf(const Bytes& bytes) {
    return *paradox::ParseHeader(bytes);
}

// Reads a table's directory entry the way the engine does, for the errors that concern the table's own file.
template <class Read>
ReadError TableError(const std::string& name, const Bytes& bytes, Read read) {
    testsupport::ScratchDirectory dir;
    engine::Session session;
    engine::TableFiles files(dir.Write(name, bytes), session.Folders());
    return ErrorOf(read(files, session, ""));
}

struct KindCase {
    const char* label;
    std::function<ReadError()> read;
    ReadError expected;
};

TEST(ReadErrors, EachDefectHasItsKindAndDetail) {
    const Bytes table = testsupport::ParadoxTableHeader(KeyedTable());
    const Bytes primary = testsupport::ParadoxPrimaryIndexHeader(KeyedTable());
    testsupport::PxTable protectedSpec = KeyedTable();
    protectedSpec.password = "secret";
    testsupport::DbfLayout dbf;
    dbf.fields = {{"NAME", 'C', 10}};
    const Bytes mdx = testsupport::BuildMdx({{"NAME", "NAME", "", false, false}});

    const std::vector<KindCase> cases = {
        {"Paradox header cut short",
         [&] { return ErrorOf(paradox::ParseHeader(Cut(table, 40))); },
         {Kind::Truncated, "the file has 40 bytes, too few for a Paradox header"}},
        {"Paradox file cut inside its header",
         [&] { return ErrorOf(paradox::ParseHeader(Cut(table, 1000))); },
         {Kind::Truncated, "the file ends at byte 1000, inside its 2048-byte header"}},
        {"Paradox version of the future",
         [&] { return ErrorOf(paradox::ParseHeader(Changed(table, 0x39, 99))); },
         {Kind::Unsupported, "unknown file version 99"}},
        {"Paradox field of no type",
         [&] { return ErrorOf(paradox::ParseHeader(Changed(table, 0x78 + 2, 0x07))); },
         {Kind::Malformed, "field 2 has unknown type 7 or size 20"}},
        {"validity file cut short",
         [&] {
             return ErrorOf(
                 paradox::ParseValidityFile(Bytes(10), HeaderOf(table).fields, engine::TextCodec::Unknown()));
         },
         {Kind::Truncated, "the file has 10 bytes, too few for a validity file"}},
        {"table header where the primary index belongs",
         [&] { return ErrorOf(paradox::CheckPrimaryIndex(HeaderOf(table), HeaderOf(table))); },
         {Kind::Foreign, "is not a primary index"}},
        {"primary index where a secondary one belongs",
         [&] { return ErrorOf(paradox::ReadSecondaryIndex(HeaderOf(primary), HeaderOf(table))); },
         {Kind::Foreign, "is not a secondary index"}},
        {"Paradox index file opened as a table",
         [&] { return TableError("T.DB", primary, paradox::ReadParadoxTable); },
         {Kind::Foreign, "is a Paradox index file, not a table"}},
        {"protected Paradox table without its password",
         [&] { return TableError("T.DB", testsupport::ParadoxTableHeader(protectedSpec), paradox::ReadParadoxTable); },
         {Kind::NoPassword, "the table is protected by a password, and no password given matches it"}},
        {"dBASE header cut short",
         [&] { return ErrorOf(dbase::ParseDbfHeader(Bytes(10))); },
         {Kind::Truncated, "the file is 10 bytes long, shorter than the 32-byte table header"}},
        {"dBASE II table",
         [&] { return ErrorOf(dbase::ParseDbfHeader(Changed(testsupport::BuildDbf(dbf), 0, 0x02))); },
         {Kind::Unsupported, "dBASE II tables (version byte 0x02) are not supported"}},
        {"dBASE header length inside the fixed header",
         [&] { return ErrorOf(dbase::ParseDbfHeader(Changed(Changed(testsupport::BuildDbf(dbf), 8, 20), 9, 0))); },
         {Kind::Malformed, "header length 20 is shorter than the 32-byte table header"}},
        {"dBASE table file that is missing",
         [&] {
             testsupport::ScratchDirectory dir;
             engine::Session session;
             engine::TableFiles files(dir.Path() + "/ABSENT.DBF", session.Folders());
             return ErrorOf(dbase::ReadDbaseTable(files, ""));
         },
         {Kind::Unreadable, "cannot open the file (No such file or directory)"}},
        {"production index cut short",
         [&] { return ErrorOf(dbase::ParseMdx(engine::MemorySource(Cut(mdx, 20)))); },
         {Kind::Truncated, "the file is 20 bytes long, shorter than its header"}},
        {"production index of an unknown version",
         [&] { return ErrorOf(dbase::ParseMdx(engine::MemorySource(Changed(mdx, 0, 7)))); },
         {Kind::Foreign, "version byte 7 is not a production index's"}},
        {"memo file cut short",
         [&] { return ErrorOf(dbase::MemoBlockSize(Bytes(3), dbase::MemoFileKind::DbaseIV)); },
         {Kind::Truncated, "the file is 3 bytes long, shorter than its header"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ReadError error = c.read();
        EXPECT_EQ(error.kind, c.expected.kind) << error;
        EXPECT_EQ(error.detail, c.expected.detail);
    }
}

}  // namespace
