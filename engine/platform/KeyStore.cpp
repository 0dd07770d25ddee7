/*
 * Keeps the process-wide default key store, created on first use unless one was installed, and
 * implements the in-memory store, which calls back before it returns.
 */
#include "engine/platform/KeyStore.h"

#include "engine/platform/KeyModule.h"

namespace {
std::shared_ptr<KeyStore>& Slot()
{
    static std::shared_ptr<KeyStore> store;
    return store;
}
}

KeyStore& KeyStore::Default()
{
    if (!Slot()) Slot() = std::make_shared<ModuleKeyStore>();
    return *Slot();
}

// References from Default() do not keep the old store alive. Setting null makes the next Default()
// create a new module store.
void KeyStore::SetDefault(std::shared_ptr<KeyStore> store) { Slot() = std::move(store); }

void MemoryKeyStore::Read(const QString& key, ReadCallback done)
{
    if (!available) return done(Result<QByteArray>::Fail("No key store is available"));
    auto it = _values.find(key);
    if (it == _values.end()) return done(Result<QByteArray>::Fail("not found"));
    done(it->second);
}

void MemoryKeyStore::Write(const QString& key, const QByteArray& value, WriteCallback done)
{
    if (!available) return done(Status::Fail("No key store is available"));
    _values[key] = value;
    done(Success());
}
