// Runs beside a private Secret Service with QT_NO_GLIB=1: libsecret answers only through GLib's event
// loop, which then does not run, so the store never answers.
#include <gtest/gtest.h>

#include "passwords/keychain_secret_store.h"

namespace passwords {
namespace {

TEST(StalledSecretStore, CountsAsUnreachableInsteadOfHangingTheProgram) {
    KeychainSecretStore store(std::chrono::milliseconds(300));
    EXPECT_EQ(store.ReadPasswords(), std::nullopt);
    EXPECT_FALSE(store.WritePasswords({"typed"}));
    EXPECT_FALSE(store.WritePasswords({}));
}

}  // namespace
}  // namespace passwords
