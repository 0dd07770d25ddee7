#include "training/localstore/LocalSessionManager.h"

#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/ApiHooks.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/EncryptionUtils.h"
#include "engine/platform/SessionPassPhrase.h"
#include "training/localstore/KeptSessionStore.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <memory>

namespace {
// Who the kept session belongs to; nothing when the file cannot be read as one.
std::optional<QString> OwnerOf(const QString& fileText, const QString& passPhrase)
{
    Result<QString> json = EncryptionUtils::TryDecrypt(fileText, passPhrase);
    if (!json) {
        qWarning().noquote() << "The kept session cannot be deciphered (" + json.Error() + ")";
        return std::nullopt;
    }
    Result<LocalSessionData> record = FromJsonText<LocalSessionData>(json.Value().toUtf8());
    if (!record) {
        qWarning().noquote() << "The kept session cannot be read (" + record.Error() + ")";
        return std::nullopt;
    }
    return record->UserId;
}

// A kept session that cannot be read would be tried at every sign-in and never told: it goes
// aside once, under a name of its own (nothing is deleted), and the user hears of it.
void SetAside(const QString& path)
{
    const QString stem = path + ".unreadable-" + QDate::currentDate().toString(Qt::ISODate);
    QString aside = stem;
    for (int n = 2; QFile::exists(aside); ++n) aside = stem + "-" + QString::number(n);
    if (QFile::rename(path, aside)) {
        qWarning().noquote() << "The kept session was set aside as " + QFileInfo(aside).fileName();
        ApiHooks::ShowToast(ToastLevel::WARNING, LocalSessionManager::UnreadableText, 8);
        return;
    }
    // Only what is true is said: it stays, and the next sign-in tries again.
    qWarning().noquote() << "The kept session could not be set aside; it stays as it is";
    ApiHooks::ShowToast(ToastLevel::WARNING, LocalSessionManager::UnreadableStaysText, 8);
}
}

const QString LocalSessionManager::_encryptionKey = SessionPassPhrase();

QString LocalSessionManager::LocalSaveFilePath()
{
    if (_localSaveFilePath.isEmpty())
        _localSaveFilePath = AppFolders::DataFolder() + "/" + FileName;
    return _localSaveFilePath;
}

void LocalSessionManager::SetDataFolderForTests(const QString& folder)
{
    _localSaveFilePath = folder.isEmpty() ? QString() : folder + "/" + FileName;
}

bool LocalSessionManager::SaveLocally(const LocalSessionData& data)
{
    const QString text = EncryptionUtils::Encrypt(QString::fromStdString(ToJsonText(data)), _encryptionKey);
    const QString path = LocalSaveFilePath();
    AppFolders::MakePrivatePath(QFileInfo(path).absolutePath());
    // Written beside and moved over the old file, so a failed write never loses the earlier one.
    QSaveFile file(path);
    if (text.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) != text.toUtf8().size() ||
        !file.commit()) {
        qCritical().noquote() << "The session could not be kept on the device: " + file.errorString();
        return false;
    }
    return true;
}

void LocalSessionManager::UploadAtSignIn(std::function<void()> done)
{
    // Without a store the task is dropped unstarted, so `done` runs here.
    if (!KeptSessionStorePort::Get().RunTask(UploadToServer(done)) && done) done();
}

Task LocalSessionManager::UploadToServer(std::function<void()> callback, QString signedInUserId)
{
    QFile file(LocalSaveFilePath());
    QString text;
    if (file.exists() && file.open(QIODevice::ReadOnly)) text = QString::fromUtf8(file.readAll());
    file.close();
    if (text.trimmed().isEmpty()) {
        if (callback) callback();
        co_return;
    }
    if (signedInUserId.isEmpty()) signedInUserId = KeptSessionStorePort::Get().SignedInUserId();
    // The record names its user: the service files an upload under the signed-in one, so
    // another user's sign-in must not carry it.
    const std::optional<QString> owner = OwnerOf(text, _encryptionKey);
    if (!owner || owner->isEmpty()) SetAside(LocalSaveFilePath());  // no one could ever send it
    if (!owner || owner->isEmpty() || *owner != signedInUserId) {
        if (owner && !owner->isEmpty()) qInfo("The kept session belongs to another user; it stays for their next sign-in");
        if (callback) callback();
        co_return;
    }
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) {
        if (callback) callback();
        co_return;
    }
    const std::optional<bool> uploaded =
        co_await AwaitWrite<bool>([&](auto done) { return hub->SetUserVXoSessionEncrypted(text, done); });
    const QString path = LocalSaveFilePath();
    if (uploaded.value_or(false) && !QFile::remove(path))
        qWarning().noquote() << "The uploaded session file stays: " + path;
    if (callback) callback();
}
