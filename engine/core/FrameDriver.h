#pragma once
// Runs one frame in a fixed order: time, input, Start and Update, tasks, LateUpdate, the
// scene switch, end-of-frame tasks, then the destroy queue. The program drives it from a
// display-rate timer; tests call Step() by hand.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class FrameDriver : public QObject {
    Q_OBJECT
public:
    static FrameDriver& Get();

    void Step();
    void Start(int framesPerSecond = 60);
    void Stop();
    bool Running() const { return _timer.isActive(); }

    // Hooks for the input layer: before the updates, and after the frame (to clear edges).
    void AddFrameBeginHook(std::function<void()> hook) { _begin.push_back(std::move(hook)); }
    void AddFrameEndHook(std::function<void()> hook) { _end.push_back(std::move(hook)); }

signals:
    void FrameEnded();

private:
    FrameDriver();
    static void RunHooks(const std::vector<std::function<void()>>& hooks);
    QTimer _timer;
    std::vector<std::function<void()>> _begin;
    std::vector<std::function<void()>> _end;
    bool _inFrame = false;
};
