/*
 * Reads and writes secrets through QtKeychain jobs, one job for each call. Read and Write return
 * once the job is started, and the outcome reaches the caller through the callback when the job
 * reports that it has finished.
 */
#include "engine/platform/qt/SecretServiceKeyStore.h"

#include "engine/platform/qt/KeyModuleEntry.h"

#include <qt6keychain/keychain.h>

SecretServiceKeyStore::SecretServiceKeyStore(QString service) : _service(std::move(service)) {}

void SecretServiceKeyStore::Read(const QString& key, ReadCallback done)
{
    auto* job = new QKeychain::ReadPasswordJob(_service);
    // The job deletes itself after finishing, so it outlives this call without anyone holding it.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);  // never a plain file
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* j) {
        // The cast holds because this handler is connected only to the read job made above.
        if (j->error() == QKeychain::NoError) return done(static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData());
        // A missing entry gets a fixed text, while other failures carry the library's message.
        done(Result<QByteArray>::Fail(j->error() == QKeychain::EntryNotFound ? QStringLiteral("not found")
                                                                             : j->errorString()));
    });
    job->start();
}

void SecretServiceKeyStore::Write(const QString& key, const QByteArray& value, WriteCallback done)
{
    auto* job = new QKeychain::WritePasswordJob(_service);
    job->setAutoDelete(true);
    // As in Read, the write fails rather than storing the value unencrypted when no key store is
    // available.
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setBinaryData(value);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* j) {
        done(j->error() == QKeychain::NoError ? Success() : Status::Fail(j->errorString()));
    });
    job->start();
}

extern "C" KeyStore* vxo_keys_new_store() { return new SecretServiceKeyStore(); }
