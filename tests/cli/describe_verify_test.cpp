// quarvel-print --describe --verify: the table's data is read too, and what disagrees with the header
// is listed among its warnings; without --verify only headers are read.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_line.h"
#include "cli/describe_command.h"
#include "paradox_data_blocks.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

TEST(DescribeVerify, TheOptionReadsTheDataAndWarns) {
    testsupport::ScratchDirectory dir;
    testsupport::PxTable spec;
    spec.fields = {{"Id", 0x04, 4}};
    spec.recordCount = 7;
    const auto table = testsupport::WithDataBlocks(testsupport::ParadoxTableHeader(spec), 5);
    const std::string path = dir.Write("T.DB", table);
    const std::string warning = "T.DB: the data blocks hold 5 records; the header says 7";
    for (const bool verify : {false, true}) {
        SCOPED_TRACE(verify ? "--verify" : "without --verify");
        std::vector<std::string> args = {"--describe=text", path};
        if (verify) args.insert(args.begin() + 1, "--verify");
        const cli::DescribeOptions options = cli::ParseCommandLine(args).describe;
        EXPECT_EQ(options.verify, verify);
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunDescribe(options, out, err, {}), 0);
        EXPECT_EQ(out.str().find(warning) != std::string::npos, verify) << out.str();
    }
}

}  // namespace
