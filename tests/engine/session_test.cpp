#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/session.h"
#include "scratch_directory.h"

namespace {

TEST(Session, AliasesAreSortedWithoutRegardToCaseAndStandardOnesHaveOnlyTheirPath) {
    testsupport::ScratchDirectory dir;
    const std::string file = dir.Write("aliases.ini", {});
    std::ofstream(file) << "; aliases\r\n[work]\r\nDRIVER=STANDARD\r\nPATH=/srv/work\r\n\r\n"
                           "[Archive]\nPATH = /srv/archive \nEXTRA=ignored\n[DBDEMOS]\ndriver=standard\npath=/demo\n"
                           "[remote]\nDRIVER=INTRBASE\nSERVER NAME=db:/x.gdb\n";
    engine::Session session;
    session.LoadAliases(file);
    EXPECT_EQ(session.GetAliasNames(), (std::vector<std::string>{"Archive", "DBDEMOS", "remote", "work"}));
    EXPECT_EQ(session.GetAliasParams("work"), std::vector<std::string>{"PATH=/srv/work"});
    EXPECT_EQ(session.GetAliasParams("ARCHIVE"), std::vector<std::string>{"PATH=/srv/archive"});
    EXPECT_EQ(session.GetAliasParams("dbdemos"), std::vector<std::string>{"PATH=/demo"});
    EXPECT_TRUE(session.GetAliasParams("remote").empty());
    EXPECT_TRUE(session.GetAliasParams("nothing").empty());
}

TEST(Session, AMissingAliasesFileMeansNoAliases) {
    engine::Session session;
    session.LoadAliases("/nonexistent/quarvel/aliases.ini");
    EXPECT_TRUE(session.GetAliasNames().empty());
}

TEST(Session, TheAliasesFileFollowsTheEnvironment) {
    setenv("QUARVEL_ALIASES", "/tmp/a.ini", 1);
    EXPECT_EQ(engine::Session::DefaultAliasesFile(), "/tmp/a.ini");
    unsetenv("QUARVEL_ALIASES");
    setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
    EXPECT_EQ(engine::Session::DefaultAliasesFile(), "/tmp/config/quarvel/aliases.ini");
    unsetenv("XDG_CONFIG_HOME");
}

TEST(Session, PasswordsLastForTheSessionAndEmptyOnesAreIgnored) {
    engine::Session session;
    session.AddPassword("");
    session.AddPassword("one");
    session.AddPassword("One");
    session.AddPassword("one");
    EXPECT_EQ(session.Passwords(), (std::vector<std::string>{"one", "One"}));
}

}  // namespace
