#include "engine/core/Lifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "engine/core/TaskScheduler.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {
struct Registry {
    // Every live component, in creation order. A component that goes leaves a null behind,
    // swept out (order kept) once no pass walks the lists.
    std::vector<Behaviour*> all;
    // The ones that may still want Update or LateUpdate, in creation order: a component whose
    // Update and LateUpdate are the base ones leaves once both ran, so the frame's passes walk
    // only those that update.
    std::vector<Behaviour*> updaters;
    std::vector<QPointer<QObject>> destroyQueue;
    int iterating = 0;
    std::size_t holes = 0;  // nulls in all and updaters together
    // Let the passes skip the whole list when nobody can need them: set when a component is
    // enabled before its Start, and counted from above for those that still want LateUpdate.
    bool startsPending = false;
    std::size_t lateUpdaters = 0;
    unsigned long long starts = 0;
};
Registry& R()
{
    static Registry r;
    return r;
}

// Weak handles, taken before any callback runs: a callback of one component may delete
// another one of the list (or the whole object) before its turn comes.
std::vector<QPointer<Behaviour>> ComponentsBelow(QObject* object)
{
    std::vector<QPointer<Behaviour>> out;
    if (auto* b = qobject_cast<Behaviour*>(object)) {
        out.emplace_back(b);
        return out;
    }
    const QList<Behaviour*> found = object->findChildren<Behaviour*>(Qt::FindChildrenRecursively);
    out.reserve(static_cast<std::size_t>(found.size()));
    for (Behaviour* b : found) out.emplace_back(b);
    return out;
}
}

namespace {
// Keeps components in step when Qt itself shows or hides their widget, or a parent of it in a
// shown window (Qt then sends the show/hide events down to the visible children).
class VisibilityWatcher : public QObject {
public:
    static void Watch(QWidget* host)
    {
        static VisibilityWatcher* watcher = new VisibilityWatcher;  // lives for the whole run
        if (host->property(kWatched).toBool()) return;
        host->setProperty(kWatched, true);
        host->installEventFilter(watcher);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent: {
            // A copy: OnEnable/OnDisable may add or remove children meanwhile.
            std::vector<QPointer<Behaviour>> components;
            for (QObject* child : watched->children())
                if (auto* b = qobject_cast<Behaviour*>(child); b && b->Host() == watched) components.emplace_back(b);
            for (const QPointer<Behaviour>& b : components)
                if (b) Lifecycle::Refresh(b.data());
            break;
        }
        default: break;
        }
        return false;
    }

private:
    static constexpr const char* kWatched = "engineVisibilityWatched";
};
}

void Lifecycle::Attach(QObject* host, Behaviour* b)
{
    b->_host = host;
    b->setParent(host);
    Registry& r = R();
    if (b->_slot == Behaviour::kNoSlot) {  // attached once: a second Attach only moves it
        b->_slot = static_cast<quint32>(r.all.size());
        r.all.push_back(b);
        b->_updateSlot = static_cast<quint32>(r.updaters.size());
        r.updaters.push_back(b);
        ++r.lateUpdaters;
    }
    if (host->isWidgetType()) VisibilityWatcher::Watch(static_cast<QWidget*>(host));
    Refresh(b);
}

void Lifecycle::Unregister(Behaviour* b)
{
    Registry& r = R();
    if (b->_slot == Behaviour::kNoSlot) return;
    r.all[b->_slot] = nullptr;
    b->_slot = Behaviour::kNoSlot;
    ++r.holes;
    LeaveUpdaters(b);
    // Many going at once outside a frame (a scene torn down) are swept once, not one by one.
    if (r.holes > r.all.size() / 2) Compact();
}

void Lifecycle::LeaveUpdaters(Behaviour* b)
{
    if (b->_updateSlot == Behaviour::kNoSlot) return;
    Registry& r = R();
    r.updaters[b->_updateSlot] = nullptr;
    b->_updateSlot = Behaviour::kNoSlot;
    ++r.holes;
}

void Lifecycle::Refresh(Behaviour* b)
{
    if (b->_destroyed || !b->_host) return;
    bool active = Engine::ActiveInHierarchy(b->_host);
    if (active && !b->_awake) {
        QPointer<Behaviour> alive(b);
        b->_awake = true;
        b->Awake();
        // Awake may have deleted the component, destroyed it or deactivated its object.
        if (!alive || b->_destroyed || !b->_host) return;
        active = Engine::ActiveInHierarchy(b->_host);
    }
    const bool shouldRun = active && b->_enabled && b->_awake;
    if (shouldRun && !b->_onEnabledCalled) {
        b->_onEnabledCalled = true;
        if (!b->_started) R().startsPending = true;
        b->OnEnable();
    } else if (!shouldRun && b->_onEnabledCalled) {
        b->_onEnabledCalled = false;
        TaskScheduler::Get().StopTasksOf(b);
        b->OnDisable();
    }
}

void Lifecycle::Refresh(QObject* object)
{
    if (!object) return;
    for (const QPointer<Behaviour>& b : ComponentsBelow(object))
        if (b) Refresh(b.data());
}

void Lifecycle::RunStarts()
{
    Registry& r = R();
    if (!r.startsPending) return;
    r.startsPending = false;
    ++r.iterating;
    const std::size_t n = r.all.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = r.all[i];
        if (b && !b->_started && b->_onEnabledCalled) {
            b->_started = true;
            ++r.starts;
            b->Start();
        }
    }
    --r.iterating;
    Compact();
}

void Lifecycle::RunUpdates()
{
    Registry& r = R();
    ++r.iterating;
    const std::size_t n = r.updaters.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = r.updaters[i];
        if (!b) continue;
        if (b->_wantsUpdate) {
            if (!b->_started || !b->_onEnabledCalled) continue;
            b->Update();
            b = r.updaters[i];  // Update may have deleted it (and the list may have grown)
            if (!b || b->_wantsUpdate) continue;
        }
        if (!b->_wantsLateUpdate) LeaveUpdaters(b);
    }
    --r.iterating;
    Compact();
}

void Lifecycle::RunLateUpdates()
{
    Registry& r = R();
    if (r.lateUpdaters == 0) return;
    r.lateUpdaters = 0;  // recounted below; components added meanwhile count themselves
    ++r.iterating;
    const std::size_t n = r.updaters.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = r.updaters[i];
        if (!b || !b->_wantsLateUpdate) continue;
        if (b->_started && b->_onEnabledCalled) b->LateUpdate();
        // LateUpdate may have deleted it: look again through the list.
        b = r.updaters[i];
        if (!b) continue;
        if (b->_wantsLateUpdate) ++r.lateUpdaters;
        else if (!b->_wantsUpdate) LeaveUpdaters(b);
    }
    --r.iterating;
    Compact();
}

void Lifecycle::QueueDestroy(QObject* object)
{
    if (object) R().destroyQueue.emplace_back(object);
}

void Lifecycle::DisableAndDestroy(Behaviour* b)
{
    if (b->_destroyed) return;
    if (b->_onEnabledCalled) {
        QPointer<Behaviour> alive(b);
        b->_onEnabledCalled = false;
        TaskScheduler::Get().StopTasksOf(b);
        b->OnDisable();
        // OnDisable may have deleted it, or destroyed it (and already sent OnDestroy).
        if (!alive || b->_destroyed) return;
    }
    TaskScheduler::Get().StopTasksOf(b);
    b->_destroyed = true;
    if (b->_awake) b->OnDestroy();
}

void Lifecycle::DestroyNow(QObject* object)
{
    if (!object) return;
    QPointer<QObject> guard(object);
    for (const QPointer<Behaviour>& b : ComponentsBelow(object))
        if (b) DisableAndDestroy(b.data());
    if (guard) delete guard.data();
}

void Lifecycle::FlushDestroyQueue()
{
    // Destroying can queue more (OnDestroy destroying others): drain until empty.
    Registry& r = R();
    while (!r.destroyQueue.empty()) {
        auto queue = std::move(r.destroyQueue);
        r.destroyQueue.clear();
        for (auto& p : queue)
            if (p) DestroyNow(p.data());
    }
}

bool Lifecycle::HasPendingWork() { return R().startsPending || !R().destroyQueue.empty(); }

double Lifecycle::FramesDueIn()
{
    double soonest = -1;
    for (Behaviour* b : R().updaters) {
        if (!b || !(b->_wantsUpdate || b->_wantsLateUpdate) || !b->_started || !b->_onEnabledCalled) continue;
        if (b->WantsFrames()) return 0;
        const double due = b->WakeIn();
        if (due >= 0 && (soonest < 0 || due < soonest)) soonest = due;
    }
    return soonest;
}

unsigned long long Lifecycle::StartCount() { return R().starts; }

void Lifecycle::NotifyQuit()
{
    ForEachLive([](Behaviour* b) { b->OnApplicationQuit(); });
}

void Lifecycle::ForEachLive(const std::function<void(Behaviour*)>& fn)
{
    Registry& r = R();
    ++r.iterating;
    const std::size_t n = r.all.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Behaviour* b = r.all[i]; b && !b->_destroyed) fn(b);
    --r.iterating;
    Compact();
}

std::size_t Lifecycle::LiveCount()
{
    return R().all.size() - static_cast<std::size_t>(std::count(R().all.begin(), R().all.end(), nullptr));
}

void Lifecycle::ResetForTests() { R().destroyQueue.clear(); }

void Lifecycle::Compact()
{
    Registry& r = R();
    if (r.iterating > 0 || r.holes == 0) return;
    const auto sweep = [](std::vector<Behaviour*>& list, quint32 Behaviour::*slot) {
        std::size_t kept = 0;
        for (Behaviour* b : list) {
            if (!b) continue;
            b->*slot = static_cast<quint32>(kept);
            list[kept++] = b;
        }
        list.resize(kept);
    };
    sweep(r.all, &Behaviour::_slot);
    sweep(r.updaters, &Behaviour::_updateSlot);
    r.holes = 0;
}
