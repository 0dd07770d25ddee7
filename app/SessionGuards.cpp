/*
 * Attaches the session components to the data manager's host object and settles which client
 * handles a start link. SetupLinkHandOver logs the role it gets, listens for later starts when it
 * is First, and activates its own link unless that was handed away. The caller reads the returned
 * role to decide whether to quit.
 */
#include "app/SessionGuards.h"

#include "core/data/DataManager.h"
#include "core/insider/ShortcutSwitchBeta.h"
#include "core/session/InactivityCheck.h"
#include "core/shims/AppWindow.h"
#include "engine/platform/DeepLinkReceiver.h"
#include "engine/core/EngineObject.h"
#include "login/DeepLink.h"

#include <QDebug>

void SetupSessionGuards(DataManager* dataManager)
{
    // Without a host there is nothing to attach the components to, so none is installed.
    if (!dataManager || !dataManager->Host()) return;
    auto* inactivity = Engine::AddComponent<InactivityCheck>(dataManager->Host());
    inactivity->dataManager = dataManager;
    Engine::AddComponent<DeepLink>(dataManager->Host());
    Engine::AddComponent<ShortcutSwitchBeta>(dataManager->Host());
}

LinkHandOver::Role SetupLinkHandOver(LinkHandOver& handOver, const QString& link)
{
    const LinkHandOver::Role role = handOver.Start(link);
    if (role == LinkHandOver::Role::Failed)
        qWarning("Links cannot be handed to this client: its local socket did not open");
    if (role == LinkHandOver::Role::Handed) qInfo("A client runs on this data folder already: it takes over and comes to the front");
    if (role == LinkHandOver::Role::Secondary)
        qWarning("A client on this data folder answers but took nothing over; this one runs on its own");
    if (role == LinkHandOver::Role::First) {
        // The connection lasts as long as handOver, so the caller has to keep that object alive
        // while links may arrive.
        QObject::connect(&handOver, &LinkHandOver::LinkReceived, [](const QString& handed) {
            qInfo("Another start was handed over: the window comes to the front");
            MinimizeApp::Maximize();
            // An empty text is a plain second start: the window is raised, but no link is
            // activated.
            if (!handed.isEmpty()) DeepLinkReceiver::Get().Activate(handed);
        });
    }
    // A link the client was started with waits in the receiver for the link handler.
    if (role != LinkHandOver::Role::Handed && !link.isEmpty()) DeepLinkReceiver::Get().Activate(link);
    return role;
}
