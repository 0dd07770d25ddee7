#include "app/AppScenes.h"

#include "engine/core/SceneManager.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Stand-in until the sign-in screen is registered from core/.
void BuildLoginPlaceholder(Scene& scene)
{
    auto* layout = new QVBoxLayout(scene.View());
    auto* title = new QLabel("VXO Training", scene.View());
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-size: 32px; font-weight: 600; color: #1f2933;");
    auto* note = new QLabel("Sign-in is starting…", scene.View());
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet("font-size: 15px; color: #52606d;");
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addStretch();
    scene.View()->setStyleSheet("background: #f5f7fa;");
}
}

void RegisterScenes()
{
    SceneManager::Get().Register("LoginScene", BuildLoginPlaceholder);
}
