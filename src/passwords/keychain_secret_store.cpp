#include "passwords/keychain_secret_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <memory>

#include "passwords/password_list_codec.h"
#include "passwords/secret_store_names.h"

namespace passwords {

namespace {

template <typename Job>
std::unique_ptr<Job> NewJob() {
    auto job = std::make_unique<Job>(QString::fromLatin1(kSecretStoreService));
    job->setAutoDelete(false);
    job->setKey(QString::fromLatin1(kSecretStoreKey));
    return job;
}

// Starts the job and waits for its answer. Without one in time, the job is left to delete itself
// whenever it ends, and nothing is waited for any more.
template <typename Job>
std::unique_ptr<Job> Answered(std::unique_ptr<Job> job, std::chrono::milliseconds limit) {
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) loop.exec();
    if (finished) return job;
    job.release()->setAutoDelete(true);
    return nullptr;
}

}  // namespace

std::optional<std::vector<std::string>> KeychainSecretStore::ReadPasswords() {
    const auto job = Answered(NewJob<QKeychain::ReadPasswordJob>(), answerLimit);
    if (!job) return std::nullopt;
    switch (job->error()) {
        case QKeychain::NoError:
            return DecodePasswordList(job->textData().toStdString());
        case QKeychain::EntryNotFound:
            return std::vector<std::string>();
        default:
            return std::nullopt;
    }
}

bool KeychainSecretStore::WritePasswords(const std::vector<std::string>& passwords) {
    if (passwords.empty()) {
        const auto job = Answered(NewJob<QKeychain::DeletePasswordJob>(), answerLimit);
        return job && (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
    }
    auto job = NewJob<QKeychain::WritePasswordJob>();
    // The encoded list is plain ASCII, so it goes in as text, which the command-line tool reads back.
    job->setTextData(QString::fromStdString(EncodePasswordList(passwords)));
    job = Answered(std::move(job), answerLimit);
    return job && job->error() == QKeychain::NoError;
}

}  // namespace passwords
