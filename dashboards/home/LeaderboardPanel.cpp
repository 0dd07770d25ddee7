/*
 * Moves the panel between its expanded, collapsed and hidden views through one coroutine that
 * covers the home, swaps the widgets, sets the width and fades the cover away. Expand, Collapse
 * and Hide differ in the width and the callback they pass to Change, and each runs Init first if
 * nothing has yet. Init reads PastSessions and calls OnUnlocked, so the home has to set these
 * before Start or the first view change.
 */
#include "dashboards/home/LeaderboardPanel.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"

#include <algorithm>
#include <cmath>

void LeaderboardPanel::Cover(QWidget* overlay, float alpha, bool blocking)
{
    if (!overlay) return;
    CanvasGroup* group = CanvasGroup::On(overlay);
    group->SetAlpha(alpha);
    group->SetBlocksRaycasts(blocking);
    // A blocking overlay stays shown even at opacity 0, since a hidden widget would let presses
    // through.
    overlay->setVisible(blocking || alpha > 0);
    // isVisibleTo ignores whether the parent itself is on screen, so the overlay is also raised
    // while the home is still hidden.
    if (overlay->isVisibleTo(overlay->parentWidget())) overlay->raise();
}

namespace {

void Show(QWidget* widget, bool on)
{
    if (widget) widget->setVisible(on);
}
}

void LeaderboardPanel::Start()
{
    if (!_initialised) Init();
}

void LeaderboardPanel::Init()
{
    // Set first, so that an OnUnlocked callback which calls Expand or Collapse doesn't enter Init
    // again.
    _initialised = true;
    Cover(view.leaderboardOverlay, 1, false);
    // Two past sessions leave the panel locked, three unlock it.
    if (PastSessions() < UnlockedFrom) {
        Show(view.collapsedArrow, false);
        Show(view.collapsedLock, true);
        return;  // locked: unwired until the scene loads again
    }
    Show(view.collapsedLock, false);
    Show(view.collapsedArrow, true);
    if (view.collapseButton) view.collapseButton->onClick.AddListener(this, [this] { Collapse(true, true); });
    if (view.expandButton) view.expandButton->onClick.AddListener(this, [this] { Expand(true, true); });
    if (OnUnlocked) OnUnlocked();
}

void LeaderboardPanel::Expand(bool animate, bool save)
{
    if (!_initialised) Init();
    Change(ExpandedWidth, animate, [this] {
        Show(view.expandedView, true);
        Show(view.collapsedView, false);
        for (const auto& w : view.toggledWithView) Show(w, false);
        SetGraphSize(true);
        Show(view.collapsedOnboarding, true);
    });
    // Saved as soon as the change is handed over, without waiting for the animation to end.
    if (save) SaveLeaderboardState(State::Expanded);
}

void LeaderboardPanel::Collapse(bool animate, bool save)
{
    if (!_initialised) Init();
    Change(CollapsedWidth, animate, [this] {
        Show(view.expandedView, false);
        Show(view.collapsedView, true);
        for (const auto& w : view.toggledWithView) Show(w, true);
        SetGraphSize(false);
        Show(view.collapsedOnboarding, true);
    });
    if (save) SaveLeaderboardState(State::Collapsed);
}

// Nothing is saved here: State has no hidden value, so the last saved view stays as it was.
void LeaderboardPanel::Hide(bool animate)
{
    if (!_initialised) Init();
    Change(0, animate, [this] {
        Show(view.expandedView, false);
        Show(view.collapsedView, false);
        for (const auto& w : view.toggledWithView) Show(w, true);
        SetGraphSize(false);
        Show(view.collapsedOnboarding, false);
    });
}

void LeaderboardPanel::SaveLeaderboardState(State state)
{
    if (SaveState) SaveState(StateText(state));
}

void LeaderboardPanel::SetGraphSize(bool small)
{
    // The panel doesn't own the graph, so it may be gone by now; then there is nothing to resize.
    if (const std::shared_ptr<HomeGraph> graph = Graph.lock())
        graph->ResizeGraph(small ? SmallGraphPointLimit : graph->MaxPointSize(), false);
}

void LeaderboardPanel::Change(int targetWidth, bool animate, std::function<void()> changeView)
{
    // ToggleView is static and takes a guarded pointer because the task may run on another object
    // than this panel.
    Task task = ToggleView(this, targetWidth, animate, std::move(changeView));
    if (RunOnStore) RunOnStore(std::move(task));
    else StartTask(std::move(task));
}

Task LeaderboardPanel::ToggleView(QPointer<LeaderboardPanel> panel, int targetWidth, bool animate,
                                  std::function<void()> changeView)
{
    if (!panel) co_return;
    co_await EndWith(panel);  // a scene change ends the view change quietly
    // This reference points into the panel, so the steps after each wait rely on EndWith above.
    const LeaderboardPanelView& v = panel->view;
    // The animation starts from the width the panel has now, not from the width of a named view.
    const int from = v.layoutElement ? v.layoutElement->width() : 0;
    Cover(v.leaderboardOverlay, 1, true);
    Cover(v.dashboardOverlay, 1, true);
    if (v.graphGroup) CanvasGroup::On(v.graphGroup)->SetAlpha(0);
    if (v.graphChart) Engine::SetActive(v.graphChart, false);
    changeView();
    if (animate) {
        for (float elapsed = 0; elapsed < AnimationDuration; elapsed += Time::DeltaTime()) {
            // From 60 to 515, t = 0.5 gives 287.5, rounded to 288.
            const float t = elapsed / AnimationDuration;
            if (v.layoutElement) v.layoutElement->setFixedWidth(int(std::lround(from + (targetWidth - from) * t)));
            co_await NextFrame();
        }
    }
    // The loop ends before t reaches 1, so the exact width is set here; without animation this is
    // the only step.
    if (v.layoutElement) v.layoutElement->setFixedWidth(targetWidth);
    if (v.graphChart) Engine::SetActive(v.graphChart, true);
    // The chart gets one frame at its new width before it is made visible again.
    co_await NextFrame();
    if (v.graphGroup) CanvasGroup::On(v.graphGroup)->SetAlpha(1);
    // This fade runs even without animation, and the overlays block presses until it has ended.
    for (float elapsed = 0; elapsed < AnimationDuration; elapsed += Time::DeltaTime()) {
        const float alpha = 1 - elapsed / AnimationDuration;
        Cover(v.leaderboardOverlay, alpha, true);
        Cover(v.dashboardOverlay, alpha, true);
        co_await NextFrame();
    }
    Cover(v.leaderboardOverlay, 0, false);
    Cover(v.dashboardOverlay, 0, false);
}
