// Runs beside a private Secret Service (scripts/with-secret-service).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include "passwords/kept_passwords_prompt.h"
#include "passwords/keychain_secret_store.h"
#include "passwords/secret_lookup_program.h"
#include "passwords/secret_service_lookup.h"
#include "settings_fixture.h"

namespace passwords {
namespace {

using List = std::vector<std::string>;

class SecretServiceTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(store.ReadPasswords().has_value()) << "no Secret Service: run under scripts/with-secret-service";
        ASSERT_TRUE(store.WritePasswords({}));
    }

    KeychainSecretStore store;
};

struct KeptListCase {
    const char* name;
    List passwords;
};

class KeptList : public SecretServiceTest, public testing::WithParamInterface<KeptListCase> {};

TEST_P(KeptList, ReadsBackAsWrittenByBothPrograms) {
    ASSERT_TRUE(store.WritePasswords(GetParam().passwords));
    EXPECT_EQ(store.ReadPasswords(), GetParam().passwords) << "desktop program, through QtKeychain";
    EXPECT_EQ(LookUpSecretServicePasswords(), GetParam().passwords) << "command-line tool, through libsecret";
    EXPECT_EQ(LookUpThroughProgram(QUARVEL_SECRET_LOOKUP_PROGRAM), GetParam().passwords)
        << "quarvel-print, linked statically, through its companion";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, KeptList,
    testing::Values(KeptListCase{"One", {"123"}}, KeptListCase{"CaseMatters", {"Secret", "secret"}},
                    KeptListCase{"OddBytes", {"back\\slash", "new\nline", "K\xE4se", "\xE2\x82\xAC"}},
                    KeptListCase{"Long", {std::string(255, 'p')}}),
    [](const testing::TestParamInfo<KeptListCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(SecretServiceTest, AWriteReplacesTheWholeListAndAnEmptyOneRemovesIt) {
    ASSERT_TRUE(store.WritePasswords({"a", "b"}));
    ASSERT_TRUE(store.WritePasswords({"c"}));
    EXPECT_EQ(store.ReadPasswords(), List{"c"});
    ASSERT_TRUE(store.WritePasswords({}));
    EXPECT_EQ(store.ReadPasswords(), List{});
    EXPECT_EQ(LookUpSecretServicePasswords(), List{});
}

TEST_F(SecretServiceTest, TheCommandLineAlsoReadsTheOldSettingsSection) {
    ASSERT_TRUE(store.WritePasswords({"kept"}));
    SettingsFixture settings("[Passwords]\nPassword_0=old\nPassword_1=kept\n");
    EXPECT_EQ(ReadKeptPasswords(settings.File()), (List{"kept", "old"}));
}

TEST_F(SecretServiceTest, NoPasswordReachesTheDiskInTheClear) {
    const std::string password = "Zq7-unmistakable-table-password";
    ASSERT_TRUE(store.WritePasswords({password}));
    const QString dataHome = QProcessEnvironment::systemEnvironment().value("XDG_DATA_HOME");
    ASSERT_FALSE(dataHome.isEmpty()) << "the private keyring's folder is unknown";
    const QDir keyrings(dataHome + "/keyrings");
    const QStringList files = keyrings.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "the keyring was not written where expected";
    for (const QString& name : files) {
        QFile file(keyrings.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(QByteArray::fromStdString(password))) << name.toStdString();
    }
}

}  // namespace
}  // namespace passwords
