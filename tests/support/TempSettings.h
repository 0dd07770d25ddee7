#pragma once
// The program's settings file in a temporary folder for one test, empty at the start; the
// application's names are restored afterwards.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

class TempSettings {
public:
    explicit TempSettings(const QString& application)
        : _organisation(QCoreApplication::organizationName()), _application(QCoreApplication::applicationName())
    {
        QCoreApplication::setOrganizationName("VXO-tests");
        QCoreApplication::setApplicationName(application);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _folder.path());
        QSettings().clear();
    }
    ~TempSettings()
    {
        QCoreApplication::setOrganizationName(_organisation);
        QCoreApplication::setApplicationName(_application);
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

private:
    QTemporaryDir _folder;
    QString _organisation, _application;
};
