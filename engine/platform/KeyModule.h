#pragma once
// The store over the Secret Service sits on qtkeychain: it is built as a module of its own
// (libvxokeys.so beside the program), loaded with the first read or write of a key rather than
// at start. Without the module every read and write fails with the reason; nothing is kept
// anywhere else.
#include "engine/platform/KeyStore.h"

#include <functional>
#include <memory>

namespace KeyModule {
// Null when the module is missing; `error` then says why.
std::unique_ptr<KeyStore> NewStore(QString& error);
}

// The program's key store: asks the module for the real store on the first read or write and
// hands every call on to it. A module that does not load is not looked for again; the calls
// then fail, after returning, as the store's own failures do.
class ModuleKeyStore final : public KeyStore {
public:
    using Factory = std::function<std::unique_ptr<KeyStore>(QString& error)>;
    explicit ModuleKeyStore(Factory factory = KeyModule::NewStore);

    void Read(const QString& key, ReadCallback done) override;
    void Write(const QString& key, const QByteArray& value, WriteCallback done) override;

private:
    KeyStore* Loaded();
    void Later(std::function<void()> call);

    Factory _factory;
    bool _tried = false;
    std::unique_ptr<KeyStore> _store;
    QString _error;
};
