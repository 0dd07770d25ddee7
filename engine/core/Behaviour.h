#pragma once
// A component attached to an object (a QWidget on screen, an EngineObject for managers).
// The engine calls, in this order: Awake (once, when the object is first active),
// OnEnable (each time it becomes active and enabled), Start (once, before its first
// Update), Update and LateUpdate (each frame while active and enabled), OnDisable,
// OnDestroy (once, if it was awake). Only overridden Update/LateUpdate cost a frame.

#include <QObject>
#include <QPointer>

class Task;
class TaskHandle;

class Behaviour : public QObject {
    Q_OBJECT
public:
    ~Behaviour() override;

    QObject* Host() const { return _host; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    // Starts a task owned by this component; it ends when this component is disabled or destroyed.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Engine notices.
    virtual void OnApplicationQuit() {}

    // Components of one size live side by side (ComponentPool), for the update pass's sake.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }
    static void* operator new(std::size_t, void* where) noexcept { return where; }  // Qt's meta types
    static void operator delete(void*, void*) noexcept {}

protected:
    Behaviour();
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    // Asked of a component that updates each frame when the frame driver wants to sleep:
    // true while it changes things with time alone (an animation). A component whose Update
    // only reacts to input, focus or other things that come with an application event
    // returns false; the event wakes the driver and the next frame runs.
    virtual bool WantsFrames() const { return true; }
    // For one that does not: real seconds until its Update has something to do by time alone
    // (a deadline it watches), or -1 for never without an event.
    virtual double WakeIn() const { return -1; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    QObject* _host = nullptr;
    // Places in the engine's lists of live components and of those that may still update
    // (kept there, so that a component leaves them in constant time).
    quint32 _slot = kNoSlot;
    quint32 _updateSlot = kNoSlot;
    static constexpr quint32 kNoSlot = ~quint32(0);
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _onEnabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
    bool _wantsUpdate = true;  // cleared the first time the base Update runs
    bool _wantsLateUpdate = true;
};
