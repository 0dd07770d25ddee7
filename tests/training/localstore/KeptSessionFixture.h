#pragma once
// The data store signed in against the fake service, whose kept-session intake deciphers
// uploads with the build's pass phrase, and the kept-session file in a folder of its own.
#include "core/edit/DataEditManager.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/EncryptedSessionIntake.h"
#include "training/localstore/LocalSessionManager.h"

#include <QTemporaryDir>

#include <memory>

class KeptSessionFixture : public DataFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void SignInAs(const QString& userId);
    static LocalSessionData Session(const QString& userId, const QString& template_);
    // Runs the upload of the sign-in chain to its callback.
    void UploadAtSignIn();
    bool FileExists() const;
    QString FileText() const;
    void WriteFile(const QByteArray& text) const;
    size_t Uploads() const { return service.Log().ForPath(EncryptedSessionIntake::Path).size(); }

    QTemporaryDir folder;
    std::unique_ptr<EncryptedSessionIntake> intake;
};
