/*
 * Loads the key store module on demand behind a store that can answer without it. Read and Write
 * both go through Loaded, then either forward the call or report the kept reason through Later.
 */
#include "engine/platform/KeyModule.h"

#include "engine/core/ProgramModule.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
using NewStoreFn = KeyStore* (*)();
}

namespace KeyModule {
std::unique_ptr<KeyStore> NewStore(QString& error)
{
    // Being static, the load runs once per process, and later calls get the same error text.
    static const ProgramModule::Loaded module = ProgramModule::Load(
        QStringLiteral("libvxokeys.so"), QStringLiteral(VXO_KEYS_MODULE), {"vxo_keys_new_store"}, "Key store");
    error = module.error;
    if (module.symbols.empty()) return nullptr;
    // The cast must match the exported function's signature; the unique_ptr takes ownership of
    // what it returns.
    return std::unique_ptr<KeyStore>(reinterpret_cast<NewStoreFn>(module.symbols[0])());
}
}

ModuleKeyStore::ModuleKeyStore(Factory factory) : _factory(std::move(factory)) {}

KeyStore* ModuleKeyStore::Loaded()
{
    if (!_tried) {
        // Set before the factory runs, so a failed attempt counts as well.
        _tried = true;
        _store = _factory(_error);
    }
    return _store.get();
}

void ModuleKeyStore::Later(std::function<void()> call)
{
    // As the Secret Service's own failures: never inside the call that asked.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
    else
        call();
}

void ModuleKeyStore::Read(const QString& key, ReadCallback done)
{
    if (KeyStore* store = Loaded()) return store->Read(key, std::move(done));
    // The reason is copied into the closure, so the queued call does not depend on this object
    // still existing.
    Later([done = std::move(done), reason = "Key store module not loaded: " + _error] {
        done(Result<QByteArray>::Fail(reason));
    });
}

void ModuleKeyStore::Write(const QString& key, const QByteArray& value, WriteCallback done)
{
    if (KeyStore* store = Loaded()) return store->Write(key, value, std::move(done));
    Later([done = std::move(done), reason = "Key store module not loaded: " + _error] { done(Status::Fail(reason)); });
}
