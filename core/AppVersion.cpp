/*
 * Fills the label before hiding it; a QPointer emptied by the label's deletion skips both steps.
 */
#include "core/AppVersion.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Label.h"

#include <QCoreApplication>

void AppVersion::Awake()
{
    if (!VersionText) return;
    VersionText->SetText(QStringLiteral("Version ") + QCoreApplication::applicationVersion());
    Engine::SetActive(VersionText, false);
}
