/*
 * Waits on SceneLoaded for whichever dashboard comes first, then drops its own connection and
 * queues the picker's load for the next pass of the event loop.
 */
#include "app/DeveloperStart.h"

#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>

void InstallDeveloperStart()
{
    // Shared because the lambda is built before connect returns the handle it later disconnects.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, qApp, [connection](const QString& name) {
        if (name != SceneNames::EndUserDashboard && name != SceneNames::OrganizationDashboard) return;
        QObject::disconnect(*connection);
        // Not from inside the load that is still reporting itself.
        QTimer::singleShot(0, qApp, [] { SceneManager::Get().LoadScene(SceneNames::DeveloperPicker); });
    });
}
