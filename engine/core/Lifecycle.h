#pragma once
// The engine's bookkeeping of live components: registration, the enable/disable
// propagation, the per-frame Start/Update/LateUpdate passes and the destroy queue.
// Internal to the engine; feature code uses Behaviour and the Engine:: functions.
#include <QPointer>
#include <functional>
#include <vector>

class Behaviour;
class QObject;

class Lifecycle {
public:
    static void Attach(QObject* host, Behaviour* b);
    static void Unregister(Behaviour* b);
    // Brings every component at or below object in step with its activity.
    static void Refresh(QObject* object);
    static void Refresh(Behaviour* b);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void QueueDestroy(QObject* object);
    static void DestroyNow(QObject* object);
    static void FlushDestroyQueue();

    // For the frame driver's sleep: a Start or a destroy still to come, a component that
    // animates (Behaviour::WantsFrames), and how many Starts ran so far.
    static bool HasPendingWork();
    // 0 when a component wants every frame, else the real seconds until the first one's
    // WakeIn, or -1.
    static double FramesDueIn();
    static unsigned long long StartCount();

    static void NotifyQuit();
    static void ForEachLive(const std::function<void(Behaviour*)>& fn);
    static std::size_t LiveCount();
    static void ResetForTests();

private:
    static void Compact();
    static void LeaveUpdaters(Behaviour* b);
    static void DisableAndDestroy(Behaviour* b);
};
