#pragma once
// The leaderboard's side panel on the trainee home: its three views (expanded, collapsed,
// hidden), each a width of the panel that changes with a short animation while the home's
// progress graph is resized and the home is covered. Its rows come with the leaderboard's
// own screen; here the panel holds its faces, its lock and the view changes.
#include "dashboards/home/HomeGraph.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

struct LeaderboardPanelView {
    QPointer<QWidget> layoutElement;  // the panel, whose width the views animate
    QPointer<QWidget> expandedView, collapsedView;
    QPointer<Button> expandButton, collapseButton;
    QPointer<QWidget> collapsedArrow, collapsedLock;
    std::vector<QPointer<QWidget>> toggledWithView;  // hidden while expanded
    QPointer<QWidget> collapsedOnboarding;           // optional
    QPointer<QWidget> leaderboardOverlay, dashboardOverlay;
    QPointer<QWidget> graphChart, graphGroup;
};

class LeaderboardPanel : public Behaviour {
    Q_OBJECT
public:
    enum class State { Collapsed = 0, Expanded = 1 };
    static constexpr float AnimationDuration = 0.15f;
    static constexpr int ExpandedWidth = 515;
    static constexpr int CollapsedWidth = 60;
    static constexpr int SmallGraphPointLimit = 14;
    static constexpr int UnlockedFrom = 3;  // past sessions

    explicit LeaderboardPanel(LeaderboardPanelView built) : view(std::move(built)) {}
    const LeaderboardPanelView view;

    // Set by the home before the first view change.
    std::function<int()> PastSessions = [] { return 0; };
    std::function<void(QString)> SaveState;    // sends the saved view, without waiting
    std::function<void(Task)> RunOnStore;      // the view change outlives the panel's object
    std::weak_ptr<HomeGraph> Graph;
    // Run once when Init finds the panel unlocked: the rankings wire their tabs and load.
    std::function<void()> OnUnlocked;

    void Init();
    bool IsInitialised() const { return _initialised; }
    void Expand(bool isPlayScaleAnimation, bool isSaveState);
    void Collapse(bool isPlayScaleAnimation, bool isSaveState);
    void Hide(bool isPlayScaleAnimation);
    // An overlay at this opacity; hidden once clear and no longer blocking.
    static void Cover(QWidget* overlay, float alpha, bool blocking);
    static QString StateText(State state) { return state == State::Expanded ? "show_expand" : "show_collapse"; }

protected:
    void Start() override;

private:
    void Change(int targetWidth, bool animate, std::function<void()> changeView);
    void SaveLeaderboardState(State state);
    void SetGraphSize(bool isSetSmallSize);
    static Task ToggleView(QPointer<LeaderboardPanel> panel, int targetWidth, bool animate,
                           std::function<void()> changeView);
    bool _initialised = false;
};
