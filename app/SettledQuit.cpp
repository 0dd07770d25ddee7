#include "app/SettledQuit.h"

#include "core/SceneNames.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <memory>

void QuitWhenSignInSettled()
{
    auto loaded = std::make_shared<bool>(false);
    QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, qApp,
                     [loaded](const QString& name) { *loaded = *loaded || name == SceneNames::Login; });
    // Checked when the event loop has nothing left and is about to wait: an event or timer of
    // ours would wake the frame driver itself.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp, [loaded] {
        if (*loaded && FrameDriver::Get().Sleeping()) QApplication::quit();
    });
}
