#pragma once
// The one session kept enciphered on the device after a submission failed and the trainee
// chose to keep it ("LocalSessionData.txt" in the per-user data folder). It is uploaded at
// the next sign-in of the user it belongs to and deleted once the service holds it; any
// other user's sign-in leaves it for its owner. A file that cannot be read as a kept session
// is renamed "LocalSessionData.txt.unreadable-<date>" at the next sign-in, with a toast.
#include "engine/core/Task.h"
#include "records/LocalSessionData.h"

#include <QString>

#include <functional>

class LocalSessionManager {
public:
    static inline const QString FileName = QStringLiteral("LocalSessionData.txt");
    static inline const QString UnreadableText =
        QStringLiteral("A session kept on this device could not be read. It was set aside and not sent.");
    static inline const QString UnreadableStaysText =
        QStringLiteral("A session kept on this device could not be read and was not sent.");

    // Replaces the file with the enciphered JSON of `data`. False (logged) when it cannot.
    static bool SaveLocally(const LocalSessionData& data);
    // For the sign-in chain: uploads the kept session when it names `signedInUserId` (the
    // data store's signed-in user when empty), deletes it on success, then runs `callback`.
    static Task UploadToServer(std::function<void()> callback, QString signedInUserId = {});
    // The sign-in chain's step: the upload runs on the data store, so it outlives the login
    // scene; without a store `done` runs at once.
    static void UploadAtSignIn(std::function<void()> done);

    static QString LocalSaveFilePath();
    // Tests keep the file in a folder of their own.
    static void SetDataFolderForTests(const QString& folder);

private:
    static inline QString _localSaveFilePath;
    static const QString _encryptionKey;  // the build's pass phrase, shared with the service
};
