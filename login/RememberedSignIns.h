#pragma once
// The remembered sign-ins of "LoginCredentials.txt": one line, entries joined by "," (most
// recent first), each "user:protected digest:password length". The digest is sealed with a
// key kept in the platform's key store; a plain 40-digit hex digest is accepted on reading
// and sealed when the file is next written. Without a key store nothing new is remembered.
#include "engine/core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class KeyStore;

struct RememberedEntry {
    QString user;
    QString digestPart;  // as stored: sealed Base64, a plain digest, or empty
    std::optional<int> length;

    static RememberedEntry Parse(const QString& text);
    // Strict reading of one stored entry: a user name of printable text, a digest part that is
    // empty, a plain digest or a sealed one, and a whole-number length. None for anything else.
    static std::optional<RememberedEntry> Read(const QByteArray& stored);
    QString ToText() const;
};

class RememberedSignIns {
public:
    static constexpr const char* KeyName = "LoginCredentialsKey";

    explicit RememberedSignIns(QString filePath);

    // Reads the file: only commas, blanks and line breaks count as no entries. An entry that
    // does not read strictly is skipped and logged by its place only (it may hold anything).
    QStringList Load() const;
    bool Save(const QStringList& entries) const;

    // Fetches (or creates) the sealing key in the key store; fails when no store answers.
    // Static so that a caller that goes away meanwhile only has to drop the result.
    static void FetchKey(KeyStore& store, std::function<void(Result<QByteArray>)> done);
    void SetKey(QByteArray key) { _key = std::move(key); }
    bool HasKey() const { return !_key.isEmpty(); }

    // The digest of an entry's second part, unsealed when it is sealed; none when unreadable.
    std::optional<QString> DigestOf(const RememberedEntry& entry) const;
    // The stored form of a digest: sealed; fails without a key.
    Result<QString> Protect(const QString& digest) const;
    // Seals any plain digests left in the list (done before writing it back); one that cannot
    // be sealed (no key) loses its digest rather than be written again in the clear.
    QStringList ProtectPlainEntries(const QStringList& entries) const;

    const QString& FilePath() const { return _path; }
    static bool IsPlainDigest(const QString& text);
    static bool IsSealedDigest(const QString& text);
    static constexpr int LongestUserName = 256;
    static constexpr qint64 LargestFile = 256 * 1024;

private:
    QString _path;
    QByteArray _key;
};
