#pragma once
// Named scenes built by registered factories. One scene is loaded at a time, beside the
// persistent scene that holds the objects marked to survive scene changes. A scene is
// loaded at once, or in the background with its activation held until the caller allows it.
#include "engine/core/EngineObject.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class Behaviour;

class Scene {
public:
    const QString& Name() const { return _name; }
    EngineObject* Root() const { return _root; }  // parent for plain objects
    QWidget* View() const { return _view; }       // parent for on-screen objects
    bool IsActive() const { return _active; }

private:
    friend class SceneManager;
    QString _name;
    QPointer<EngineObject> _root;
    QPointer<QWidget> _view;
    bool _active = false;
    bool _persistent = false;
};

class AsyncOperation {
public:
    bool allowSceneActivation = true;
    bool IsDone() const { return _done; }
    float Progress() const { return _progress; }  // 0.9 while activation is held, 1 when done

private:
    friend class SceneManager;
    bool _done = false;
    float _progress = 0;
};

class SceneManager : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<void(Scene&)>;
    static SceneManager& Get();

    void Register(const QString& name, Factory factory);
    bool HasScene(const QString& name) const;
    // Replaces the loaded scene now. The old scene's objects are disabled now and destroyed
    // at the end of the frame, so a caller inside the old scene can finish safely.
    bool LoadScene(const QString& name);
    // Builds the scene now, hidden and inactive; activation happens in the frame's scene step
    // once allowSceneActivation is true. A later load supersedes a pending one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const QString& name);

    QString ActiveSceneName() const;
    Scene* ActiveScene() const { return _active.get(); }
    Scene& PersistentScene();
    // The scene an object lives in (nullptr when it is in none, or in one still loading).
    Scene* SceneOf(const QObject* object) const;
    bool IsSceneRoot(const QObject* object, bool* active) const;

    // The widget that shows the scenes (the main window's centre). Scene views fill it.
    void SetViewHost(QWidget* host);
    QWidget* ViewHost() const { return _host; }

    template <class T>
    T* FindFirst(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const;

    void ProcessPending();  // called by the frame driver
    // A scene loaded in the background may be activated at the coming frame.
    bool ActivationDue() const { return _pending && _pendingOp && _pendingOp->allowSceneActivation; }
    void ResetForTests();

signals:
    void SceneLoaded(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Scene> Build(const QString& name);
    void Activate(std::unique_ptr<Scene> scene);
    void FitView(QWidget* view) const;
    void DropPending();
    bool InLoadedScene(const QObject* object) const;
    // Hands each live component over as its QObject, so that the finders below need no more
    // than the type they look for (this header is included far more widely than Behaviour.h).
    void ForEachComponent(bool includeInactive, const std::function<void(QObject*)>& fn) const;

    QHash<QString, Factory> _factories;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _pending;
    std::shared_ptr<AsyncOperation> _pendingOp;
    QHash<const QObject*, Scene*> _roots;
    QPointer<QWidget> _host;
    quint64 _activations = 0;  // tells a nested activation (a load from a callback) apart
};

template <class T>
T* SceneManager::FindFirst(bool includeInactive) const
{
    T* found = nullptr;
    ForEachComponent(includeInactive, [&](QObject* b) {
        if (!found) found = dynamic_cast<T*>(b);
    });
    return found;
}

template <class T>
std::vector<T*> SceneManager::FindAll(bool includeInactive) const
{
    std::vector<T*> out;
    ForEachComponent(includeInactive, [&](QObject* b) {
        if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
    });
    return out;
}
