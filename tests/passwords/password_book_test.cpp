#include "passwords/password_book.h"

#include <gtest/gtest.h>

#include "settings_fixture.h"

namespace passwords {
namespace {

using List = std::vector<std::string>;

// A secret store in memory whose reads and writes can each be made to fail, as an unreachable one does.
class FakeSecretStore : public SecretStore {
  public:
    std::optional<List> ReadPasswords() override {
        ++reads;
        if (!readable) return std::nullopt;
        return kept;
    }
    bool WritePasswords(const List& passwords) override {
        if (!writable) return false;
        kept = passwords;
        return true;
    }

    List kept;
    bool readable = true;
    bool writable = true;
    int reads = 0;
};

const std::string kOldFile =
    "[Options]\nShowHints=1\n[Passwords]\nPassword_0=old1\nPassword_1=shared\n[System]\nLastDirectory=/data\n";
const std::string kOldFileWithoutPasswords = "[Options]\nShowHints=1\n[System]\nLastDirectory=/data\n";

TEST(PasswordBook, ListsTheKeptPasswordsThenTheOldEntriesNotAlreadyKept) {
    FakeSecretStore store;
    store.kept = {"kept", "shared"};
    SettingsFixture settings(kOldFile);
    PasswordBook book(store);
    EXPECT_EQ(book.Load(settings.File()), (List{"kept", "shared", "old1"}));
    EXPECT_TRUE(book.KeptInSecretStore());
    EXPECT_EQ(settings.Text(), kOldFile) << "loading changes nothing";
}

TEST(PasswordBook, SavingMovesTheOldEntriesIntoTheStoreAndDeletesTheSection) {
    FakeSecretStore store;
    SettingsFixture settings(kOldFile);
    PasswordBook book(store);
    List list = book.Load(settings.File());
    list.push_back("new");
    book.Save(list, settings.File());

    EXPECT_EQ(store.kept, (List{"old1", "shared", "new"}));
    EXPECT_EQ(settings.Text(), kOldFileWithoutPasswords);
    EXPECT_EQ(book.Load(settings.File()), (List{"old1", "shared", "new"}));
}

TEST(PasswordBook, WithoutAReachableStoreTheListLastsForTheRunAndTheFileIsLeftAlone) {
    FakeSecretStore store;
    store.readable = false;
    store.writable = false;
    SettingsFixture settings(kOldFile);
    PasswordBook book(store);

    EXPECT_EQ(book.Load(settings.File()), (List{"old1", "shared"}));
    EXPECT_FALSE(book.KeptInSecretStore());
    book.Save({"shared", "typed"}, settings.File());

    EXPECT_EQ(settings.Text(), kOldFile) << "the section is neither rewritten in the clear nor deleted";
    EXPECT_EQ(book.Load(settings.File()), (List{"shared", "typed"})) << "a removed old entry stays removed";
}

TEST(PasswordBook, AStoreThatRefusesTheWriteKeepsTheListInMemoryFromThenOn) {
    FakeSecretStore store;
    store.kept = {"kept"};
    store.writable = false;
    SettingsFixture settings(kOldFile);
    PasswordBook book(store);
    book.Load(settings.File());
    ASSERT_TRUE(book.KeptInSecretStore());

    book.Save({"kept", "typed"}, settings.File());
    EXPECT_FALSE(book.KeptInSecretStore());
    EXPECT_EQ(settings.Text(), kOldFile);
    EXPECT_EQ(store.kept, List{"kept"});

    const int readsBefore = store.reads;
    EXPECT_EQ(book.Load(settings.File()), (List{"kept", "typed"}));
    EXPECT_EQ(store.reads, readsBefore) << "a store that came back must not shadow the list held in memory";
}

TEST(PasswordBook, SavingAnEmptyListEmptiesTheStoreAndLeavesNoSection) {
    FakeSecretStore store;
    store.kept = {"kept"};
    SettingsFixture settings(kOldFile);
    PasswordBook book(store);
    book.Load(settings.File());
    book.Save({}, settings.File());
    EXPECT_TRUE(store.kept.empty());
    EXPECT_EQ(settings.Text(), kOldFileWithoutPasswords);
    EXPECT_TRUE(book.Load(settings.File()).empty());
}

}  // namespace
}  // namespace passwords
