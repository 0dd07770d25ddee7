#pragma once
// Scene search that also reaches hidden objects.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

#include <QList>
#include <QObject>

#include <vector>

class MiscHelper {
public:
    // Every component of type T on the given roots and all their descendants, active or
    // not: root by root in order, depth first, an object's own components before its children.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeIncludingDisabled(const QList<QObject*>& roots)
    {
        std::vector<T*> found;
        for (QObject* root : roots)
            if (root) Collect<T>(root, found);
        return found;
    }

    // The same over the active scene: its plain objects first, then its on-screen ones.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeIncludingDisabled()
    {
        Scene* scene = SceneManager::Get().ActiveScene();
        if (!scene) return {};
        return FindObjectsOfTypeIncludingDisabled<T>({scene->Root(), scene->View()});
    }

private:
    template <class T>
    static void Collect(QObject* object, std::vector<T*>& found)
    {
        const QObjectList children = object->children();  // a copy: callers may restructure later
        for (QObject* child : children)
            if (auto* component = dynamic_cast<T*>(child)) found.push_back(component);
        for (QObject* child : children)
            if (!qobject_cast<Behaviour*>(child)) Collect<T>(child, found);
    }
};
