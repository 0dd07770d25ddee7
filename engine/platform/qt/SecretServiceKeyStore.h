#pragma once
// KeyStore over the desktop's Secret Service (through qtkeychain), the key store module's one store.
#include "engine/platform/KeyStore.h"

class SecretServiceKeyStore final : public KeyStore {
public:
    explicit SecretServiceKeyStore(QString service = QStringLiteral("VXO Training"));
    void Read(const QString& key, ReadCallback done) override;
    void Write(const QString& key, const QByteArray& value, WriteCallback done) override;

private:
    QString _service;
};
