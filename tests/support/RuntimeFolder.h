#pragma once
// The user's runtime folder (XDG_RUNTIME_DIR, where the hand-over socket lives) in an
// owner-only temporary folder for one test; the previous value comes back afterwards.
#include <QFile>
#include <QTemporaryDir>

struct RuntimeFolder {
    QTemporaryDir dir;
    QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    RuntimeFolder()
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", previous); }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
};
