#include "passwords/secret_service_lookup.h"

#include <dlfcn.h>
#include <libsecret/secret.h>

#include "passwords/password_list_codec.h"
#include "passwords/secret_store_names.h"

namespace passwords {

namespace {

// The few libsecret calls we make, resolved from the library opened at run time. The headers give
// their exact types; nothing links against the library.
struct LibSecretCalls {
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_free) freePassword = nullptr;
    decltype(&g_error_free) freeError = nullptr;
};

template <typename Function>
Function Resolve(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

// Opened once and kept open: GLib cannot be unloaded safely once it has started its threads.
const LibSecretCalls* LoadLibSecret() {
    static const LibSecretCalls* const calls = []() -> const LibSecretCalls* {
        void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        static LibSecretCalls resolved;
        resolved.lookup = Resolve<decltype(resolved.lookup)>(library, "secret_password_lookup_sync");
        resolved.freePassword = Resolve<decltype(resolved.freePassword)>(library, "secret_password_free");
        resolved.freeError = Resolve<decltype(resolved.freeError)>(library, "g_error_free");
        if (!resolved.lookup || !resolved.freePassword || !resolved.freeError) return nullptr;
        return &resolved;
    }();
    return calls;
}

// The schema under which QtKeychain files its items; the name is not matched, only the attributes.
SecretSchema QtKeychainSchema() {
    SecretSchema schema{};
    schema.name = "org.qt.keychain";
    schema.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    schema.attributes[0] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
    schema.attributes[1] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
    schema.attributes[2] = {"type", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

}  // namespace

std::optional<std::vector<std::string>> LookUpSecretServicePasswords() {
    const LibSecretCalls* libSecret = LoadLibSecret();
    if (libSecret == nullptr) return std::nullopt;

    const SecretSchema schema = QtKeychainSchema();
    GError* error = nullptr;
    gchar* secret = libSecret->lookup(&schema, nullptr, &error, "user", kSecretStoreKey, "server", kSecretStoreService,
                                      "type", "plaintext", nullptr);
    if (error != nullptr) {
        libSecret->freeError(error);
        return std::nullopt;
    }
    if (secret == nullptr) return std::vector<std::string>();
    std::vector<std::string> passwords = DecodePasswordList(secret);
    libSecret->freePassword(secret);  // wipes the secret before freeing it
    return passwords;
}

}  // namespace passwords
