#pragma once

// A report on the recording printer that opens real table files, written by the test into a scratch folder
// with the fixture writers, through the engine.

#include <string>
#include <vector>

#include "cdx_fixture_writer.h"
#include "dbase_fixture_writer.h"
#include "paradox_writer.h"
#include "report_fixture.h"
#include "scratch_directory.h"

// Paradox field type bytes.
inline constexpr std::uint8_t kPxAlpha = 0x01;
inline constexpr std::uint8_t kPxShort = 0x03;
inline constexpr std::uint8_t kPxLong = 0x04;

class TableFileReport : public ReportFixture {
  public:
    // charWidth: width of one character at 10 points.
    TableFileReport(int pageWidth, int pageHeight, int charWidth);

    // Writes <stem>.DB and its companions; returns the file name to print.
    QString WriteParadox(const std::string& stem, const testsupport::PxTable& table) const;
    // Writes <stem>.DBF, and <stem>.MDX with the tags when there are any; returns the file name to print.
    QString WriteDbase(const std::string& stem, const std::vector<testsupport::DbfFieldLayout>& fields,
                       const std::vector<testsupport::MdxTagLayout>& tags, std::uint8_t languageDriverId = 0x57) const;
    // Writes a Visual FoxPro <stem>.DBF and its structural <stem>.CDX with the tags; returns the file name to print.
    QString WriteFoxPro(const std::string& stem, const std::vector<testsupport::DbfFieldLayout>& fields,
                        const std::vector<testsupport::CdxTagLayout>& tags) const;

    testsupport::ScratchDirectory tables;
};

// count Paradox Alpha fields named F1, F2, ..., the first keyFields of them keyed.
testsupport::PxTable AlphaTable(int count, std::uint16_t keyFields);
// A production index tag on a key expression (a field name alone makes it a field index).
testsupport::MdxTagLayout Tag(const std::string& name, const std::string& expression, bool unique = false,
                              bool descending = false);
// count dBASE character fields named F1, F2, ...
std::vector<testsupport::DbfFieldLayout> CharacterFields(int count);
