/*
 * Keeps remembered sign-ins in a small text file and seals their digests with a key from the key
 * store. Load returns the entries that pass the strict RememberedEntry::Read as text, in file
 * order; Save runs the list through ProtectPlainEntries and replaces the file as a whole. FetchKey
 * obtains the key but does not set it: until the caller passes it to SetKey, DigestOf cannot open
 * sealed digests and Protect fails.
 */
#include "login/RememberedSignIns.h"

#include "engine/platform/KeyStore.h"
#include "engine/platform/SecretBox.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

// Lenient counterpart of Read: it accepts any text and leaves out what is missing. "ann" gives the
// user alone, and "ann::x" has no length because "x" is not a number.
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

namespace {
// Text a person typed as a name: no control, format or unassigned character, no lone
// surrogate, no private-use or replacement character, no line separator.
bool IsPrintableName(const QString& name)
{
    if (name.trimmed().isEmpty() || name.size() > RememberedSignIns::LongestUserName) return false;
    // toUcs4 joins surrogate pairs, so a character outside the basic plane is judged by its own
    // category and not as two surrogates.
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return false;
        default: break;
        }
        if (c == 0xFFFD || QChar::isNonCharacter(c)) return false;
    }
    return true;
}
}

std::optional<RememberedEntry> RememberedEntry::Read(const QByteArray& stored)
{
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would hold it
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(stored);
    if (utf8.hasError()) return std::nullopt;
    const QStringList parts = text.split(':');
    if (parts.size() > 3) return std::nullopt;
    RememberedEntry e;
    e.user = parts[0];
    if (!IsPrintableName(e.user)) return std::nullopt;
    e.digestPart = parts.value(1);
    if (!e.digestPart.isEmpty() && !RememberedSignIns::IsPlainDigest(e.digestPart) &&
        !RememberedSignIns::IsSealedDigest(e.digestPart))
        return std::nullopt;
    if (parts.size() == 3) {
        // At most four digits, so the toInt below cannot overflow and needs no check.
        static const QRegularExpression whole("^[0-9]{1,4}$");
        if (!whole.match(parts[2]).hasMatch()) return std::nullopt;
        e.length = parts[2].toInt();
    }
    return e;
}

// An unknown length is written as 0, so "ann::0" reads back with length 0, not without one. The
// user must contain neither ":" nor ",", which separate the fields and the entries.
QString RememberedEntry::ToText() const { return user + ":" + digestPart + ":" + QString::number(length.value_or(0)); }

RememberedSignIns::RememberedSignIns(QString filePath) : _path(std::move(filePath)) {}

QStringList RememberedSignIns::Load() const
{
    QFile file(_path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > LargestFile) {
        qWarning("LoginCredentials.txt is too large to hold remembered sign-ins (%lld bytes); nothing is read",
                 static_cast<long long>(file.size()));
        return {};
    }
    QByteArray bytes = file.readAll();
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);  // an editor's last line break
    // Latin-1 turns every byte into one character, so this test works before the bytes are known
    // to be valid UTF-8. An empty file matches too.
    static const QRegularExpression onlySeparators("^[ ,\\r\\n]*$");
    if (onlySeparators.match(QString::fromLatin1(bytes)).hasMatch()) return {};
    // "," never occurs inside a UTF-8 sequence: the bytes split where the text would.
    const QList<QByteArray> stored = bytes.split(',');
    QStringList entries;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (std::optional<RememberedEntry> entry = RememberedEntry::Read(stored[i])) {
            entries << QString::fromUtf8(stored[i]);
            continue;
        }
        if (stored[i].trimmed().isEmpty() && stored.size() > 1) continue;  // a stray separator
        qWarning("LoginCredentials.txt: entry %lld of %lld cannot be read and is skipped",
                 static_cast<long long>(i + 1), static_cast<long long>(stored.size()));
    }
    return entries;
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
    // The result of write is not needed: QSaveFile remembers a write error and commit then fails,
    // leaving the old file in place.
    file.write(ProtectPlainEntries(entries).join(',').toUtf8());
    if (!file.commit()) {
        qWarning().noquote() << "Could not write" << _path << ":" << file.errorString();
        return false;
    }
    return true;
}

// A stored key of the right size is passed on. A missing one, or one of another size, is replaced
// by a new key. Any other read error ends in failure without a write, since a store that is
// briefly unavailable may still hold the key that existing digests need. The store is captured by
// reference and must outlive the callbacks.
void RememberedSignIns::FetchKey(KeyStore& store, std::function<void(Result<QByteArray>)> done)
{
    store.Read(KeyName, [&store, done = std::move(done)](Result<QByteArray> read) {
        if (read.Ok() && read->size() == SecretBox::KeySize) return done(read.Value());
        if (!read.Ok() && read.Error() != QLatin1String("not found")) {
            qWarning().noquote() << "Key store unavailable:" << read.Error();
            return done(Result<QByteArray>::Fail(read.Error()));
        }
        const QByteArray fresh = SecretBox::NewKey();
        // The new key is handed out after it has been stored. Digests sealed with a key that was
        // not kept could not be opened in the next run.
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

// Checks the form, not whether the current key opens it. The pattern does not test that the
// padding fits the length, so the decoder does, and the size must be that of 40 sealed characters.
bool RememberedSignIns::IsSealedDigest(const QString& text)
{
    static const QRegularExpression base64("^[A-Za-z0-9+/]+={0,2}$");
    if (!base64.match(text).hasMatch()) return false;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 40 + SecretBox::Overhead;
}

// A plain digest needs no key. An empty result has several causes, among them a missing key, so it
// does not prove that the entry is damaged.
std::optional<QString> RememberedSignIns::DigestOf(const RememberedEntry& entry) const
{
    if (entry.digestPart.isEmpty()) return std::nullopt;
    if (IsPlainDigest(entry.digestPart)) return entry.digestPart;
    if (_key.isEmpty()) return std::nullopt;
    auto opened = SecretBox::Open(_key, entry.digestPart.toLatin1());
    if (!opened.Ok()) return std::nullopt;
    const QString digest = QString::fromLatin1(opened.Value());
    if (!IsPlainDigest(digest)) return std::nullopt;  // sealed by this key, but not a digest
    return digest;
}

// The argument is not checked: anything but a plain digest would be sealed here and then refused
// by DigestOf.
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
            // Keeps everything after the second colon as it stands: an entry ending in ":12" keeps
            // that ending behind the sealed digest, and one without a length gets none added.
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
        // Entries with a sealed or empty digest pass through unchanged, so the list keeps its
        // order and size.
        out << text;
    }
    return out;
}
