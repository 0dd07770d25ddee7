/*
 * Fills the scene's view with a centred notice card whose one button loads the developer picker
 * again.
 */
#include "session/developer/DeveloperCustomizeScene.h"

#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "ui/builder/Builder.h"

#include <QtDebug>

void DeveloperCustomizeScene::Build(Scene& scene)
{
    using namespace Builder;
    QPointer<Button> back;
    Column{Spacer(),
           Card(SurfaceStyles::Card(),
                {Text(QStringLiteral("Developer customisation"), TextStyles::Heading()),
                 Text(QStringLiteral("This scene is not part of this client yet."), TextStyles::BodyMuted()),
                 PushButton(QStringLiteral("Back to the exercises"), ButtonStyles::Primary()).Name("BackToPicker").Bind(back)})
               .Margins(Insets::Card)
               .Spacing(Space::M)
               .Align(Qt::AlignHCenter),
           Spacer()}
        .Fill(scene.View());
    qInfo("Developer customisation: a stub scene");
    // Added after the layout is built, because back starts out null and Bind is what points it at
    // the button.
    back->onClick.AddListener([] { SceneManager::Get().LoadScene(SceneNames::DeveloperPicker); });
}
