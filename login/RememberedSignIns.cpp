#include "login/RememberedSignIns.h"

#include "engine/platform/KeyStore.h"
#include "engine/platform/SecretBox.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

RememberedEntry RememberedEntry::Parse(const QString& text)
{
    RememberedEntry e;
    const QStringList parts = text.split(':');
    e.user = parts.value(0);
    e.digestPart = parts.value(1);
    if (parts.size() > 2) {
        bool ok = false;
        const int n = parts[2].trimmed().toInt(&ok);
        if (ok && n >= 0) e.length = n;
    }
    return e;
}

QString RememberedEntry::ToText() const { return user + ":" + digestPart + ":" + QString::number(length.value_or(0)); }

RememberedSignIns::RememberedSignIns(QString filePath) : _path(std::move(filePath)) {}

QStringList RememberedSignIns::Load() const
{
    QFile file(_path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression onlySeparators("^[ ,\\r\\n]*$");
    if (onlySeparators.match(text).hasMatch()) return {};
    return text.split(',');
}

bool RememberedSignIns::Save(const QStringList& entries) const
{
    QSaveFile file(_path);  // written whole or not at all
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Could not write" << _path << ":" << file.errorString();
        return false;
    }
    // Owner-only before anything is written, also when an older file was readable by others.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning().noquote() << "Could not make" << _path << "owner-only:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    file.write(ProtectPlainEntries(entries).join(',').toUtf8());
    if (!file.commit()) {
        qWarning().noquote() << "Could not write" << _path << ":" << file.errorString();
        return false;
    }
    return true;
}

void RememberedSignIns::FetchKey(KeyStore& store, std::function<void(Result<QByteArray>)> done)
{
    store.Read(KeyName, [&store, done = std::move(done)](Result<QByteArray> read) {
        if (read.Ok() && read->size() == SecretBox::KeySize) return done(read.Value());
        if (!read.Ok() && read.Error() != QLatin1String("not found")) {
            qWarning().noquote() << "Key store unavailable:" << read.Error();
            return done(Result<QByteArray>::Fail(read.Error()));
        }
        const QByteArray fresh = SecretBox::NewKey();
        store.Write(KeyName, fresh, [fresh, done](Status written) {
            if (!written.Ok()) {
                qWarning().noquote() << "Key store unavailable:" << written.Error();
                return done(Result<QByteArray>::Fail(written.Error()));
            }
            done(fresh);
        });
    });
}

bool RememberedSignIns::IsPlainDigest(const QString& text)
{
    static const QRegularExpression hex("^[0-9a-f]{40}$");
    return hex.match(text).hasMatch();
}

std::optional<QString> RememberedSignIns::DigestOf(const RememberedEntry& entry) const
{
    if (entry.digestPart.isEmpty()) return std::nullopt;
    if (IsPlainDigest(entry.digestPart)) return entry.digestPart;
    if (_key.isEmpty()) return std::nullopt;
    auto opened = SecretBox::Open(_key, entry.digestPart.toLatin1());
    if (!opened.Ok()) return std::nullopt;
    return QString::fromLatin1(opened.Value());
}

Result<QString> RememberedSignIns::Protect(const QString& digest) const
{
    if (_key.isEmpty()) return Result<QString>::Fail("no key store");
    auto sealed = SecretBox::Seal(_key, digest.toLatin1());
    if (!sealed.Ok()) return Result<QString>::Fail(sealed.Error());
    return QString::fromLatin1(sealed.Value());
}

QStringList RememberedSignIns::ProtectPlainEntries(const QStringList& entries) const
{
    QStringList out;
    for (const QString& text : entries) {
        RememberedEntry e = RememberedEntry::Parse(text);
        if (IsPlainDigest(e.digestPart)) {
            const QString rest = text.count(':') >= 2 ? ":" + text.section(':', 2) : QString();
            if (auto sealed = Protect(e.digestPart); sealed.Ok()) {
                out << e.user + ":" + sealed.Value() + rest;
                continue;
            }
            // No key to seal it with: the digest is not written again in the clear. The name
            // stays; the password has to be typed once more.
            out << e.user + "::0";
            continue;
        }
        out << text;
    }
    return out;
}
