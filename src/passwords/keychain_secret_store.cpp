#include "passwords/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QString>

#include "passwords/password_list_codec.h"
#include "passwords/secret_store_names.h"

namespace passwords {

namespace {

void RunToEnd(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(kSecretStoreKey));
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished) loop.exec();
}

}  // namespace

std::optional<std::vector<std::string>> KeychainSecretStore::ReadPasswords() {
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kSecretStoreService));
    RunToEnd(job);
    switch (job.error()) {
        case QKeychain::NoError:
            return DecodePasswordList(job.textData().toStdString());
        case QKeychain::EntryNotFound:
            return std::vector<std::string>();
        default:
            return std::nullopt;
    }
}

bool KeychainSecretStore::WritePasswords(const std::vector<std::string>& passwords) {
    if (passwords.empty()) {
        QKeychain::DeletePasswordJob job(QString::fromLatin1(kSecretStoreService));
        RunToEnd(job);
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }
    QKeychain::WritePasswordJob job(QString::fromLatin1(kSecretStoreService));
    // The encoded list is plain ASCII, so it goes in as text, which the command-line tool reads back.
    job.setTextData(QString::fromStdString(EncodePasswordList(passwords)));
    RunToEnd(job);
    return job.error() == QKeychain::NoError;
}

}  // namespace passwords
