#pragma once
// Objects and their activity. An object is any QObject: a QWidget on screen (its own
// activity is its visibility flag) or an EngineObject (a plain object for managers).
// "Active in hierarchy" means the object and every parent up to its scene root are active
// and the scene is the loaded one. Change activity through SetActive so components hear it.
#include <QObject>
#include <QPointer>
#include <QString>

class Behaviour;

namespace Engine {
void SetActive(QObject* object, bool active);
}

class EngineObject : public QObject {
    Q_OBJECT
public:
    explicit EngineObject(const QString& name = {}, QObject* parent = nullptr);
    bool ActiveSelf() const { return _active; }

private:
    friend void Engine::SetActive(QObject*, bool);
    bool _active = true;
};

namespace Engine {
bool ActiveSelf(const QObject* object);
bool ActiveInHierarchy(const QObject* object);
// Shows or hides the object and sends OnEnable/OnDisable to the components below it.
void SetActive(QObject* object, bool active);
// Moves an object (and its children) to a new parent, keeping components' state in step.
void SetParent(QObject* object, QObject* parent);

// Creates a component on host. Awake and OnEnable run now when the host is active.
template <class T, class... Args>
T* AddComponent(QObject* host, Args&&... args);
void AttachComponent(QObject* host, Behaviour* component);  // used by AddComponent

template <class T>
T* GetComponent(const QObject* host)
{
    for (QObject* c : host->children())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// Destroys at the end of the frame (components get OnDisable and OnDestroy first).
void Destroy(QObject* object);
// Destroys at once; only for tear-down outside a frame.
void DestroyImmediate(QObject* object);
// Marks an object to survive scene changes (moves it to the persistent scene).
void DontDestroyOnLoad(QObject* object);
}

template <class T, class... Args>
T* Engine::AddComponent(QObject* host, Args&&... args)
{
    auto* component = new T(std::forward<Args>(args)...);
    AttachComponent(host, component);
    return component;
}
