/*
 * Keeps one notion of activity over two kinds of object: a widget stores it in its hidden flag, an
 * EngineObject in _active. Changes of activity or parent are made first and then passed to
 * Lifecycle::Refresh, so components are judged by the new state.
 */
#include "engine/core/EngineObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"

#include <QWidget>

EngineObject::EngineObject(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

bool Engine::ActiveSelf(const QObject* object)
{
    if (auto* e = qobject_cast<const EngineObject*>(object)) return e->ActiveSelf();
    // isHidden is the widget's own flag; isVisible would also turn false under a hidden parent.
    if (object->isWidgetType()) return !static_cast<const QWidget*>(object)->isHidden();
    return true;
}

bool Engine::ActiveInHierarchy(const QObject* object)
{
    const SceneManager& scenes = SceneManager::Get();
    for (const QObject* o = object; o; o = o->parent()) {
        bool sceneActive = false;
        // The nearest scene root settles the answer, and its own flag is not looked at.
        if (scenes.IsSceneRoot(o, &sceneActive)) return sceneActive;
        if (!ActiveSelf(o)) return false;
    }
    // Without a scene root above it, an object counts as active when its whole parent chain is.
    return true;
}

void Engine::SetActive(QObject* object, bool active)
{
    if (!object || ActiveSelf(object) == active) return;
    if (auto* e = qobject_cast<EngineObject*>(object)) e->_active = active;
    else if (object->isWidgetType()) static_cast<QWidget*>(object)->setVisible(active);
    Lifecycle::Refresh(object);
}

void Engine::SetParent(QObject* object, QObject* parent)
{
    if (!object || object->parent() == parent) return;
    if (object->isWidgetType()) {
        auto* w = static_cast<QWidget*>(object);
        const bool hidden = w->isHidden();
        // A widget can only have a widget as parent, so any other parent leaves it with none, and
        // it then stays hidden instead of opening as a window.
        w->setParent(parent && parent->isWidgetType() ? static_cast<QWidget*>(parent) : nullptr);
        if (!hidden && w->parentWidget()) w->show();  // QWidget::setParent hides; keep the flag
    } else {
        object->setParent(parent);
    }
    Lifecycle::Refresh(object);
}

void Engine::AttachComponent(QObject* host, Behaviour* component) { Lifecycle::Attach(host, component); }

void Engine::Destroy(QObject* object) { Lifecycle::QueueDestroy(object); }

void Engine::DestroyImmediate(QObject* object) { Lifecycle::DestroyNow(object); }

void Engine::DontDestroyOnLoad(QObject* object)
{
    if (!object) return;
    Scene& persistent = SceneManager::Get().PersistentScene();
    SetParent(object, object->isWidgetType() ? static_cast<QObject*>(persistent.View())
                                             : static_cast<QObject*>(persistent.Root()));
}
