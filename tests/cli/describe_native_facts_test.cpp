// --describe shows what a dBASE or Visual FoxPro table declares in its own terms: type letters with width and
// decimals, the format version, the date of the last update, the database container and the field flags.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_line.h"
#include "cli/describe_command.h"
#include "dbase_fixture_writer.h"
#include "scratch_directory.h"

namespace {

// Goes through the command-line parser with --describe=<form>, so the form names json and text are
// exercised too. A nonzero status fails the test and prints the error text.
std::string DescribeTable(const std::string& form, const std::string& path) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunDescribe(cli::ParseCommandLine({"--describe=" + form, path}).describe, out, err, {}), 0)
        << err.str();
    return out.str();
}

class DescribeNativeFacts : public ::testing::Test {
  protected:
    // Builds two tables. The first has a database container and fields that carry flags and
    // auto-increment values. The second is a plain dBASE table with an all-zero update date and
    // two numbers that differ only in decimals.
    void SetUp() override {
        testsupport::DbfLayout vfp;
        vfp.version = 0x31;
        vfp.languageDriverId = 0x03;
        vfp.lastUpdate = {126, 12, 13};
        vfp.databaseContainer = "shop.dbc";
        // The trailing members give the flags, then the next auto-increment value and the step.
        // The JSON below expects next 42 and step 2 for ID, nullable for NAME and binary for CODE.
        vfp.fields = {{"ID", 'I', 4, 0, 0x0C, 42, 2},
                      {"NAME", 'C', 20, 0, 0x02},
                      {"CODE", 'C', 8, 0, 0x04},
                      {"_NullFlags", '0', 1, 0, 0x05}};
        foxPro = dir.Write("ITEMS.DBF", testsupport::BuildDbf(vfp));
        testsupport::DbfLayout dbase;
        dbase.version = 0x03;
        // A date of all zeros is read as no date: lastUpdate is null in JSON and Unknown in text.
        dbase.lastUpdate = {0, 0, 0};
        dbase.fields = {{"WHOLE", 'N', 8, 0}, {"PRICE", 'N', 8, 2}};
        plain = dir.Write("PRICES.DBF", testsupport::BuildDbf(dbase));
    }
    testsupport::ScratchDirectory dir;
    std::string foxPro, plain;
};

TEST_F(DescribeNativeFacts, JsonKeepsTheFactsBesideTheEnginesOnes) {
    const std::string json = DescribeTable("json", foxPro);
    for (const char* member :
         {"\"schemaVersion\": 2", "\"formatVersion\": \"Visual FoxPro\"", "\"lastUpdate\": \"2026-12-13\"",
          "\"databaseContainer\": \"shop.dbc\"",
          "\"nativeType\": \"I\", \"width\": 4, \"decimals\": null, \"nullable\": false, \"binary\": false, "
          "\"autoIncrement\": {\"next\": 42, \"step\": 2}}",
          "\"nativeType\": \"C\", \"width\": 20, \"decimals\": null, \"nullable\": true, \"binary\": false, "
          "\"autoIncrement\": null}",
          "\"nativeType\": \"C\", \"width\": 8, \"decimals\": null, \"nullable\": false, \"binary\": true, "
          "\"autoIncrement\": null}"})
        EXPECT_NE(json.find(member), std::string::npos) << member << "\n" << json;

    // Formats without field flags say null, not false; a header without a date gives none.
    const std::string dbase = DescribeTable("json", plain);
    for (const char* member :
         {"\"formatVersion\": \"dBASE III\"", "\"lastUpdate\": null", "\"databaseContainer\": null",
          "\"nativeType\": \"N\", \"width\": 8, \"decimals\": 0, \"nullable\": null, \"binary\": null, "
          "\"autoIncrement\": null}",
          "\"nativeType\": \"N\", \"width\": 8, \"decimals\": 2, \"nullable\": null"})
        EXPECT_NE(dbase.find(member), std::string::npos) << member << "\n" << dbase;
}

TEST_F(DescribeNativeFacts, TextTellsNumbersApartAndShowsTheFlags) {
    const std::string dbase = DescribeTable("text", plain);
    EXPECT_NE(dbase.find("Format:            dBASE III\n"), std::string::npos) << dbase;
    EXPECT_NE(dbase.find("Last update:       Unknown\n"), std::string::npos) << dbase;
    // Both fields show the same engine type, Float, so only the native N(width,decimals) column
    // tells them apart.
    EXPECT_NE(dbase.find("WHOLE  Float  0     N(8,0)"), std::string::npos) << dbase;
    EXPECT_NE(dbase.find("PRICE  Float  0     N(8,2)"), std::string::npos) << dbase;
    // A table without a container omits the line rather than showing it empty.
    EXPECT_EQ(dbase.find("Database container:"), std::string::npos) << dbase;

    const std::string vfp = DescribeTable("text", foxPro);
    // The label column is padded wider here than for the dBASE table, so the expected spacings
    // differ between the two checks and must be kept exactly.
    for (const char* text : {"Format:              Visual FoxPro\n", "Last update:         2026-12-13\n",
                             "Database container:  shop.dbc\n", "I(4), auto-increment (next 42, step 2)",
                             "C(20), nullable", "C(8), binary"})
        EXPECT_NE(vfp.find(text), std::string::npos) << text << "\n" << vfp;
}

}  // namespace
