/*
 * Fits a popup by measuring it and resizing its scroll areas. Awake collects the scroll areas with
 * their bars and fades; OnEnable hides the group and asks for a fit. RefreshPopupScrollSize then
 * stops a running change and starts Measure, which waits some frames before MeasureNow reads the
 * heights and PopupFitRule::Increment gives the change. HeightChange applies it with bars and
 * fades hidden, then shows the group. These steps share _scrollElements, and _isResizing marks a
 * change in progress.
 */
#include "ui/popups/PopupScrollScaler.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/LayoutUtility.h"
#include "ui/UiTaskHost.h"
#include "ui/popups/ImageScrollFade.h"
#include "ui/popups/PopupFitRule.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/theme/Metrics.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <cmath>

namespace {
// The width the content gets: the viewport's own may still be stale before it is shown.
int ViewportWidth(const ScrollView* view)
{
    const QScrollBar* bar = view->verticalScrollBar();
    // Contents 400 wide, a visible bar of 10 and a stale viewport of 100 give 390.
    const int barWidth = bar && bar->isVisibleTo(view) ? bar->width() : 0;
    return std::max(view->viewport()->width(), view->contentsRect().width() - barWidth);
}

bool ActiveSelf(const QObject* o) { return o && Engine::ActiveSelf(o); }
}

QWidget* PopupScrollScaler::Own() const
{
    QObject* host = Host();
    return host && host->isWidgetType() ? static_cast<QWidget*>(host) : nullptr;
}

float PopupScrollScaler::LayoutHeight(const ScrollView* view) { return view ? float(view->minimumHeight()) : 0; }

void PopupScrollScaler::SetLayoutHeight(ScrollView* view, float height)
{
    // A fixed height sets the minimum too, which is what LayoutHeight reads back. Negative heights
    // become 0 and fractions are rounded.
    if (view) view->setFixedHeight(std::max(0, int(std::lround(height))));
}

float PopupScrollScaler::ContentHeight(const QWidget* content, int width)
{
    if (!content) return 0;
    // The scroll area stretches its content to the viewport; what counts is what it needs.
    if (QLayout* l = content->layout())
        return float(l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height());
    // With no layout the widget's own answer for this width comes first, then its hint, then its
    // present height if the hint is invalid.
    if (content->hasHeightForWidth()) return float(content->heightForWidth(width));
    const QSize hint = content->sizeHint();
    return float(hint.isValid() ? hint.height() : content->height());
}

PopupScrollScaler* PopupScrollScaler::FitCard(const PopupFrameView& frame, ScrollView* scroll, int minScrollHeight)
{
    auto* scaler = Engine::AddComponent<PopupScrollScaler>(frame.root.data());
    scaler->_popupTransform = frame.card.data();
    // Awake reads the card and the scroll areas, so they must be in place before it runs.
    scaler->_scrollRects = {scroll};
    scaler->_popupMinPadding = Sizes::PopupMinPadding;
    scaler->_minScrollHeight = minScrollHeight;
    return scaler;
}

void PopupScrollScaler::Awake()
{
    QWidget* own = Own();
    if (!own) return;
    _rootTransform = own->window();
    if (!_popupTransform) _popupTransform = own;
    // Takes the nearest group from the popup upwards, so the alpha may cover more than the popup;
    // one is made here if none exists.
    for (QWidget* w = own; w && !_canvasGroup; w = w->parentWidget())
        _canvasGroup = Engine::GetComponent<CanvasGroup>(w);
    if (!_canvasGroup) _canvasGroup = CanvasGroup::On(own);
    _canvasGroup->SetAlpha(0);
    _scrollElements.clear();
    for (const auto& view : _scrollRects) {
        ScrollElement e;
        e.ScrollRectLayoutElement = view;
        if (view) {
            e.ScrollContent = view->Content();
            if (view->Vertical()) e.ScrollbarCanvasGroup = CanvasGroup::On(view->verticalScrollBar());
            // Components carry no meta-object of their own: find them by their C++ type.
            for (QObject* object : view->findChildren<QObject*>()) {
                auto* fade = dynamic_cast<ImageScrollFade*>(object);
                if (!fade) continue;
                QObject* fadeHost = fade->Host();
                // Fades inactive now are left out, so RestoreBarsAndFades does not switch on one
                // that was off to begin with.
                if (fadeHost && Engine::ActiveSelf(fadeHost)) e.ScrollFades.emplace_back(fade);
            }
        }
        _scrollElements.push_back(std::move(e));
    }
}

void PopupScrollScaler::OnEnable()
{
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    // The negative duration keeps the stored one; one frame is waited for the layout.
    RefreshPopupScrollSize(false, -1, 1);
}

void PopupScrollScaler::RefreshPopupScrollSize(bool isPlayAnimation, float animationDuration, int framesToWait)
{
    if (animationDuration >= 0) _animationDuration = animationDuration;
    AbortHeightChange();
    UiTaskHost* host = UiTaskHost::Instance();
    if (!host) return;
    // Runs on the shared host with a guarded pointer, because this component may be gone when the
    // wait ends.
    host->StartTask(Measure(QPointer<PopupScrollScaler>(this), isPlayAnimation, framesToWait));
}

Task PopupScrollScaler::Measure(QPointer<PopupScrollScaler> self, bool animate, int framesToWait)
{
    for (int i = 0; i < framesToWait; ++i) co_await EndOfFrame();
    if (self) self->MeasureNow(animate);
}

void PopupScrollScaler::MeasureNow(bool animate)
{
    if (!_rootTransform || !_popupTransform) return;
    // Let pending layout requests settle, so the heights read are the laid-out ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    LayoutUtility::ForceRebuildLayoutImmediate(_popupTransform);

    PopupFitInput in;
    in.rootHeight = float(_rootTransform->height());
    in.popupHeight = float(_popupTransform->height());
    in.popupMinPadding = _popupMinPadding;
    in.minScrollHeight = _minScrollHeight;
    in.fitContent = _isFitContent;
    for (const ScrollElement& e : _scrollElements) {
        ScrollView* view = e.ScrollRectLayoutElement;
        // Without distribution the first active area alone is measured; otherwise the heights of
        // all active ones are summed.
        if (!_isDistributeHeight) {
            if (!view || !Engine::ActiveInHierarchy(view)) continue;
            in.scrollHeight = LayoutHeight(view);
            in.contentHeight = ContentHeight(e.ScrollContent, ViewportWidth(view));
            break;
        }
        if (view && ActiveSelf(e.ScrollContent) && Engine::ActiveInHierarchy(view)) {
            in.scrollHeight += LayoutHeight(view);
            in.contentHeight += ContentHeight(e.ScrollContent, ViewportWidth(view));
        }
    }

    // No value means nothing to resize, so the popup is shown at once.
    const std::optional<float> increment = PopupFitRule::Increment(in);
    if (!increment) {
        if (_canvasGroup) _canvasGroup->SetAlpha(1);
        return;
    }
    if (!IsActiveAndEnabled()) return;  // enabling refreshes again
    _heightChange = StartTask(HeightChange(*increment, animate));
}

Task PopupScrollScaler::HeightChange(float increment, bool animate)
{
    _isResizing = true;
    // Holds pointers into _scrollElements across the waits, so that vector must not be rebuilt
    // while a change runs.
    std::vector<ScrollElement*> active;
    for (ScrollElement& e : _scrollElements) {
        if (e.ScrollRectLayoutElement && Engine::ActiveInHierarchy(e.ScrollRectLayoutElement)) {
            e.PrevHeight = LayoutHeight(e.ScrollRectLayoutElement);
            active.push_back(&e);
        }
        if (e.ScrollbarCanvasGroup && ActiveSelf(e.ScrollbarCanvasGroup->Host())) e.ScrollbarCanvasGroup->SetAlpha(0);
        for (const auto& fade : e.ScrollFades)
            if (fade && fade->Host()) Engine::SetActive(fade->Host(), false);
    }
    // Each area takes an equal share: 90 over three areas is 30 each.
    if (_isDistributeHeight && !active.empty()) increment /= float(active.size());

    if (animate) {
        double elapsed = 0;
        while (elapsed < _animationDuration) {
            // Each step starts from PrevHeight, so rounding does not add up: from 200 with an
            // increment of 60, 0.05 of 0.15 seconds gives 220.
            const float t = float(elapsed / _animationDuration);
            for (ScrollElement* e : active) SetLayoutHeight(e->ScrollRectLayoutElement, e->PrevHeight + increment * t);
            co_await NextFrame();
            elapsed += Time::UnscaledDeltaTime();
        }
    }
    // The loop ends before t reaches 1, so this sets the exact end height; without animation it is
    // the whole change.
    for (ScrollElement* e : active) SetLayoutHeight(e->ScrollRectLayoutElement, e->PrevHeight + increment);
    // Gives the layout a frame to take the new heights before the popup is shown.
    co_await NextFrame();

    RestoreBarsAndFades();
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    co_await NextFrame();
    _isResizing = false;
    // The fades were refreshed while resizing, which they ignore; now they can follow.
    RestoreBarsAndFades();
}

void PopupScrollScaler::RestoreBarsAndFades()
{
    for (ScrollElement& e : _scrollElements) {
        if (e.ScrollbarCanvasGroup) e.ScrollbarCanvasGroup->SetAlpha(1);
        for (const auto& fade : e.ScrollFades) {
            if (!fade || !fade->Host()) continue;
            Engine::SetActive(fade->Host(), true);
            fade->Fade();
        }
    }
}

void PopupScrollScaler::AbortHeightChange()
{
    if (!_heightChange.IsRunning()) return;
    _heightChange.Stop();
    // A change cut short must not leave its bars and fades hidden or the flag set.
    _isResizing = false;
    RestoreBarsAndFades();
}
