#include "engine/core/SceneManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Lifecycle.h"

#include <QDebug>
#include <QEvent>

SceneManager& SceneManager::Get()
{
    // Never deleted: its widgets must go before the QApplication, which Engine::Shutdown does.
    static SceneManager* manager = new SceneManager;
    return *manager;
}

void SceneManager::Register(const QString& name, Factory factory) { _factories.insert(name, std::move(factory)); }

bool SceneManager::HasScene(const QString& name) const { return _factories.contains(name); }

QString SceneManager::ActiveSceneName() const { return _active ? _active->_name : QString(); }

void SceneManager::SetViewHost(QWidget* host)
{
    if (_host == host) return;
    QWidget* old = _host;
    _host = host;
    host->installEventFilter(this);
    for (Scene* s : {_active.get(), _pending.get()})
        if (s && s->_view) {
            s->_view->setParent(host);
            FitView(s->_view);
            s->_view->setVisible(s->_active);
        }
    if (_persistent) {
        _roots.remove(_persistent->_view);
        if (old) {
            // Weak handles to a copy of the list: reparenting changes it, and the components'
            // callbacks may delete siblings.
            std::vector<QPointer<QWidget>> widgets;
            for (QObject* child : old->children())
                if (auto* w = qobject_cast<QWidget*>(child)) widgets.emplace_back(w);
            for (const QPointer<QWidget>& w : widgets)
                if (w && !(_active && w == _active->_view)) Engine::SetParent(w, host);
        }
        _persistent->_view = host;
        _roots.insert(host, _persistent.get());
    }
    if (old && old->objectName() == QLatin1String("OffscreenSceneHost")) old->deleteLater();
}

Scene& SceneManager::PersistentScene()
{
    if (!_persistent) {
        if (!_host) {
            auto* host = new QWidget;  // an unshown stand-in until the window provides one
            host->setObjectName("OffscreenSceneHost");
            host->resize(1280, 720);
            SetViewHost(host);
        }
        _persistent = std::make_unique<Scene>();
        _persistent->_name = "DontDestroyOnLoad";
        _persistent->_root = new EngineObject("DontDestroyOnLoad");
        _persistent->_view = _host;
        _persistent->_active = true;
        _persistent->_persistent = true;
        _roots.insert(_persistent->_root, _persistent.get());
        _roots.insert(_host.data(), _persistent.get());
    }
    return *_persistent;
}

std::unique_ptr<Scene> SceneManager::Build(const QString& name)
{
    PersistentScene();  // makes sure a host exists
    auto scene = std::make_unique<Scene>();
    scene->_name = name;
    scene->_root = new EngineObject(name);
    scene->_view = new QWidget(_host);
    scene->_view->setObjectName(name);
    scene->_view->hide();
    FitView(scene->_view);
    _roots.insert(scene->_root, scene.get());
    _roots.insert(scene->_view, scene.get());
    _factories.value(name)(*scene);
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene)
{
    // Callbacks below (OnDisable of the old scene, Awake/OnEnable of the new one, Qt's show
    // events) may load another scene themselves. The most recent load wins; this call then
    // stops touching the scene it was given.
    const quint64 activation = ++_activations;
    if (_active) {
        std::unique_ptr<Scene> old = std::move(_active);
        old->_active = false;
        Lifecycle::Refresh(old->_root.data());
        Lifecycle::Refresh(old->_view.data());
        _roots.remove(old->_root);
        _roots.remove(old->_view);
        Engine::SetActive(old->_root, false);
        if (old->_view) old->_view->hide();
        Lifecycle::QueueDestroy(old->_root);
        Lifecycle::QueueDestroy(old->_view);
    }
    if (_activations != activation) {
        // Superseded while the old scene was being disabled: the given scene never wakes.
        _roots.remove(scene->_root);
        _roots.remove(scene->_view);
        Engine::DestroyImmediate(scene->_root);
        Engine::DestroyImmediate(scene->_view);
        return;
    }
    _active = std::move(scene);
    _active->_active = true;
    const QString name = _active->_name;
    _active->_view->show();
    if (_activations != activation) return;
    _active->_view->lower();
    Lifecycle::Refresh(_active->_root.data());
    if (_activations != activation) return;
    Lifecycle::Refresh(_active->_view.data());
    if (_activations != activation) return;
    emit SceneLoaded(name);
}

bool SceneManager::LoadScene(const QString& name)
{
    if (!HasScene(name)) {
        qWarning().noquote() << "Scene" << name << "is not registered";
        return false;
    }
    DropPending();
    Activate(Build(name));
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const QString& name)
{
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        qWarning().noquote() << "Scene" << name << "is not registered";
        op->_done = true;
        return op;
    }
    DropPending();
    _pending = Build(name);
    _pendingOp = op;
    op->_progress = 0.9f;
    return op;
}

void SceneManager::DropPending()
{
    // A newer load supersedes a scene still waiting for activation: it never becomes active.
    if (_pending) {
        _roots.remove(_pending->_root);
        _roots.remove(_pending->_view);
        Engine::DestroyImmediate(_pending->_root);
        Engine::DestroyImmediate(_pending->_view);
        _pending.reset();
    }
    if (_pendingOp) _pendingOp->_done = true;
    _pendingOp.reset();
}

void SceneManager::ProcessPending()
{
    if (!_pending || !_pendingOp || !_pendingOp->allowSceneActivation) return;
    auto op = std::move(_pendingOp);
    Activate(std::move(_pending));
    op->_progress = 1;
    op->_done = true;
}

bool SceneManager::IsSceneRoot(const QObject* object, bool* active) const
{
    auto it = _roots.constFind(object);
    if (it == _roots.constEnd()) return false;
    if (active) *active = it.value()->_active;
    return true;
}

Scene* SceneManager::SceneOf(const QObject* object) const
{
    for (const QObject* o = object; o; o = o->parent()) {
        auto it = _roots.constFind(o);
        if (it != _roots.constEnd()) return it.value() == _pending.get() ? nullptr : it.value();
    }
    return nullptr;
}

bool SceneManager::InLoadedScene(const QObject* object) const { return SceneOf(object) != nullptr; }

void SceneManager::ForEachComponent(bool includeInactive, const std::function<void(QObject*)>& fn) const
{
    Lifecycle::ForEachLive([&](Behaviour* b) {
        // An enabled component on an active object counts even before its Awake/OnEnable ran
        // (another component's Awake may look for it while the scene is being activated).
        if (!includeInactive && !(b->Enabled() && b->Host() && Engine::ActiveInHierarchy(b->Host()))) return;
        if (InLoadedScene(b->Host())) fn(b);
    });
}

void SceneManager::FitView(QWidget* view) const
{
    if (view && _host && view != _host) view->setGeometry(_host->rect());
}

bool SceneManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _host && event->type() == QEvent::Resize) {
        for (Scene* s : {_active.get(), _pending.get()})
            if (s) FitView(s->_view);
    }
    return QObject::eventFilter(watched, event);
}

void SceneManager::ResetForTests()
{
    for (std::unique_ptr<Scene>* s : {&_pending, &_active}) {
        if (!*s) continue;
        Engine::DestroyImmediate((*s)->_root);
        Engine::DestroyImmediate((*s)->_view);
        s->reset();
    }
    if (_persistent) {
        Engine::DestroyImmediate(_persistent->_root);
        if (_host) {
            // Weak handles to a copy: destroying one persistent object changes the list, and its
            // OnDestroy may destroy others.
            std::vector<QPointer<QObject>> widgets;
            for (QObject* child : _host->children())
                if (child->isWidgetType()) widgets.emplace_back(child);
            for (const QPointer<QObject>& w : widgets)
                if (w) Engine::DestroyImmediate(w.data());
        }
        _persistent.reset();
    }
    _pendingOp.reset();
    _roots.clear();
    // A test's scenes must not answer a later test's LoadScene (a data manager built there would
    // otherwise open a sign-in scene registered long before).
    _factories.clear();
    if (_host && _host->objectName() == QLatin1String("OffscreenSceneHost")) {
        delete _host.data();
    }
    _host = nullptr;
}
