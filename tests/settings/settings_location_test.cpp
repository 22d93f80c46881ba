// Where the settings file lives.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "settings/settings_file.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) saved_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

struct LocationCase {
    const char* name;
    const char* quarvelSettings;
    const char* xdgConfigHome;
    const char* home;
    std::string expected;
};

class DefaultPathTest : public testing::TestWithParam<LocationCase> {};

TEST_P(DefaultPathTest, FollowsTheEnvironment) {
    const LocationCase& c = GetParam();
    const ScopedVariable settings("QUARVEL_SETTINGS", c.quarvelSettings);
    const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(SettingsFile::DefaultPath(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPathTest,
    testing::Values(
        LocationCase{"ChosenFile", "/srv/quarvel.ini", "/cfg", "/home/ann", "/srv/quarvel.ini"},
        LocationCase{"ConfigHome", nullptr, "/cfg", "/home/ann", "/cfg/quarvel/QUARVL13.INI"},
        LocationCase{"EmptyChoiceIgnored", "", "/cfg", "/home/ann", "/cfg/quarvel/QUARVL13.INI"},
        LocationCase{"HomeConfigFolder", nullptr, nullptr, "/home/ann", "/home/ann/.config/quarvel/QUARVL13.INI"},
        LocationCase{"EmptyConfigHomeIgnored", nullptr, "", "/home/ann", "/home/ann/.config/quarvel/QUARVL13.INI"},
        LocationCase{"RelativeConfigHomeIgnored", nullptr, "cfg", "/home/ann",
                     "/home/ann/.config/quarvel/QUARVL13.INI"}),
    CaseName<LocationCase>);

}  // namespace
