#pragma once
// The folder a tour's media is downloaded into before its steps show ("/Media/Onboarding/" in
// the per-user data folder). It holds files only while a tour plays: the player empties it
// when it starts and at every close.
#include <QByteArray>
#include <QString>

class TourMediaCache {
public:
    explicit TourMediaCache(QString folder) : _folder(std::move(folder)) {}
    // The per-user data folder's tour media folder.
    static QString DefaultFolder();

    const QString& Folder() const { return _folder; }
    // The file a step's media is kept in: named by the tour's counter, the step and a hash of
    // the address, never by the address's own last segment (which may hold "..", a signed
    // query or the name of another step's file). The extension is the address's own when it
    // is a known picture or video kind, else by the step's media kind.
    static QString FileName(int sequenceCounter, int stepIndex, const QString& url, bool isImage);
    // Writes the bytes under `fileName`, creating the folder; the written path, or empty when
    // it could not be written.
    QString Write(const QString& fileName, const QByteArray& bytes) const;
    // Deletes every file directly in the folder.
    void Clear() const;

private:
    QString _folder;
};
