#pragma once
// The operating system's protected key store, asynchronous like the store itself. The
// program uses the Secret Service, through the key store module (KeyModule); tests install a
// MemoryKeyStore. When no store answers, callers get a failure and must not fall back to
// keeping the secret elsewhere.
#include "engine/core/Result.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class KeyStore {
public:
    using ReadCallback = std::function<void(Result<QByteArray>)>;
    using WriteCallback = std::function<void(Status)>;

    virtual ~KeyStore() = default;
    // A missing key is a failure with an empty value's absence (Error() says "not found").
    virtual void Read(const QString& key, ReadCallback done) = 0;
    virtual void Write(const QString& key, const QByteArray& value, WriteCallback done) = 0;

    static KeyStore& Default();
    static void SetDefault(std::shared_ptr<KeyStore> store);
};

// In-memory store for tests; can be switched to "unavailable" to test the failure path.
class MemoryKeyStore final : public KeyStore {
public:
    void Read(const QString& key, ReadCallback done) override;
    void Write(const QString& key, const QByteArray& value, WriteCallback done) override;
    bool available = true;

private:
    std::map<QString, QByteArray> _values;
};
