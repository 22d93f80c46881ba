// A description that cannot be written (a full disk, a closed pipe) fails with status 1 and says so.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/describe_command.h"
#include "describe_fixture.h"
#include "scratch_directory.h"

namespace {

// A stream whose every write fails, as standard output does on a full disk.
class FailingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(DescribeOutput, AFailedWriteIsAFailure) {
    testsupport::ScratchDirectory dir;
    const std::string table = testsupport::WriteParadoxTable(dir, "golden", clitest::GoldenTable());
    for (const auto format : {cli::DescribeFormat::Json, cli::DescribeFormat::Text, cli::DescribeFormat::Markdown}) {
        FailingBuffer buffer;
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(cli::RunDescribe({format, "", {table}}, out, err, {}), 1);
        EXPECT_EQ(err.str(), "quarvel-print: cannot write the description to standard output\n");
    }
}

}  // namespace
