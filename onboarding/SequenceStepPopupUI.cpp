/*
 * Fills and runs the popup that shows one step of a tour: texts, buttons, radio options and a
 * picture or video. Init sets everything up behind an opaque overlay and starts the media;
 * RenderStart lifts the overlay once the media is ready or a time limit has passed, and RenderEnd
 * lowers it again before moving on. Init raises a request counter that the waiting tasks compare
 * with their own copy, so work begun for an earlier step stops instead of changing the current
 * one.
 */
#include "onboarding/SequenceStepPopupUI.h"

#include "core/tours/TourEscape.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/CoverRect.h"
#include "engine/widgets/RawImage.h"
#include "ui/cursor/PointerCursor.h"

#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>

#include <algorithm>

namespace {
QString StepText(const std::optional<MultiLanguageText>& text)
{
    // The service writes line breaks as the two characters backslash and n.
    return text ? text->GetCurrentLangText().replace(QStringLiteral("\\n"), QStringLiteral("\n")) : QString();
}

// Unlike StepText it leaves a written backslash and n as they are.
QString ButtonLabel(const std::optional<MultiLanguageText>& text) { return text ? text->GetCurrentLangText() : QString(); }

}

// Cuts out the part of the picture that fills the area, working back from the scaled cover
// rectangle to the picture's own pixels. For a 400 by 200 picture, a 100 by 100 area and a cover
// 200 wide starting at -50, the scale is 0.5 and the cut is 200 by 200 from x 100.
QImage SequenceStepPopupUI::CoveredPicture(const QImage& picture, QSize area, MediaRenderMethod mode)
{
    // Fit needs the whole picture. The other two cases would make the scale below meaningless,
    // with a zero width to divide by or to scale to.
    if (mode == MediaRenderMethod::Fit || area.isEmpty() || picture.isNull()) return picture;
    const QRectF cover = CoverRect(QRectF(QPointF(0, 0), QSizeF(area)), QSizeF(picture.size()),
                                   SequenceStepPopupUI::MediaPivotY(mode));
    const double scale = cover.width() / picture.width();
    const QRect cut(int(-cover.left() / scale), int(-cover.top() / scale), int(area.width() / scale),
                    int(area.height() / scale));
    // Rounding could push the cut past the picture, and QImage::copy fills such pixels with
    // blanks.
    return picture.copy(cut.intersected(picture.rect()));
}

namespace {

void Show(QWidget* widget, bool on)
{
    if (widget) Engine::SetActive(widget, on);
}

// isHidden asks about the widget itself, where isVisible would also be false whenever a parent is
// hidden.
bool Shown(const QWidget* widget) { return widget && !widget->isHidden(); }

// The click goes with the view: a listener of an earlier step is replaced, one of a view that
// is gone is never called.
void Rewire(Button* button, const QObject* owner, std::function<void()> onClick)
{
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(onClick));
}
}

SequenceStepPopupUI::SequenceStepPopupUI(SequenceStepPopupView built) : view(std::move(built)) {}

void SequenceStepPopupUI::Awake()
{
    // Without this the root's key presses would not reach eventFilter, and Escape would not close
    // the tour.
    if (view._root) view._root->installEventFilter(this);
    Show(view._mediaOverlay, false);
}

void SequenceStepPopupUI::SetShown(bool shown) { Show(view._root, shown); }

bool SequenceStepPopupUI::eventFilter(QObject* watched, QEvent* event)
{
    // Escape ends the tour, and nothing behind the popup hears it.
    if (watched == view._root && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        TourEscape::Take();
        if (_player.close) _player.close();
        return true;
    }
    return SequenceStepUI::eventFilter(watched, event);
}

PopupSize SequenceStepPopupUI::GetPopupSize(const QString& size)
{
    // Lower-cased, not trimmed: "small " is the wide popup.
    return size.toLower() == QLatin1String("small") ? PopupSize::Small : PopupSize::Big;
}

// Case is ignored; an empty or unknown method means Center.
MediaRenderMethod SequenceStepPopupUI::GetMediaRenderMethod(const QString& method)
{
    const QString m = method.toLower();
    if (m == QLatin1String("top")) return MediaRenderMethod::Top;
    if (m == QLatin1String("bottom")) return MediaRenderMethod::Bottom;
    if (m == QLatin1String("fit")) return MediaRenderMethod::Fit;
    return MediaRenderMethod::Center;
}

// The padding goes to the left, top and right; the bottom margin stays as the layout had it.
void SequenceStepPopupUI::SetPopupStyle(int width, int padding)
{
    if (view._container) view._container->SetWidth(width);
    if (view._mediaContainer && view._mediaContainer->layout()) {
        const QMargins old = view._mediaContainer->layout()->contentsMargins();
        view._mediaContainer->layout()->setContentsMargins(padding, padding, padding, old.bottom());
    }
}

// Here the value is trimmed as well as lower-cased. An empty or unknown value leaves the label's
// alignment alone.
void SequenceStepPopupUI::SetTextAlignment(::Label* label, const QString& alignment)
{
    if (!label) return;
    const QString a = alignment.trimmed().toLower();
    const Qt::Alignment vertical = Qt::AlignTop;
    if (a == QLatin1String("left")) label->SetAlignment(Qt::AlignLeft | vertical);
    else if (a == QLatin1String("center")) label->SetAlignment(Qt::AlignHCenter | vertical);
    else if (a == QLatin1String("right")) label->SetAlignment(Qt::AlignRight | vertical);
}

// Prepares the popup for a step; it is called again for the next one on the same widgets, so it
// resets what the last step left. The media comes last, since loading can lead straight to
// RenderStart, which relies on the fields and controls set before it.
void SequenceStepPopupUI::Init(StepPopupPlayer player, StepPopupRequest request)
{
    // Raised before anything else, so tasks still waiting for the previous step see a different
    // number when they resume and quit.
    ++_totalRequestCounter;
    _player = std::move(player);
    if (view._overlay) {
        Show(view._overlay, true);
        // Takes the clicks while the step is being prepared; RenderStart lets them through again.
        view._overlay->SetRaycastTarget(true);
    }
    Show(view._mediaOverlay, false);
    _stepCircle = request.stepCircle;
    _mediaSource = request.mediaSource;
    _fadeDuration = request.fadeDuration;
    _mediaType = MediaHelper::ParseMediaType(request.step.MediaType);

    if (GetPopupSize(request.step.Size) == PopupSize::Big) SetPopupStyle(_popupWidthBig, _mediaMarginBig);
    else SetPopupStyle(_popupWidthSmall, _mediaMarginSmall);

    if (view._title) view._title->SetText(StepText(request.step.Title));
    if (view._description) view._description->SetText(StepText(request.step.Description));
    SetTextAlignment(view._description, request.step.TextAlign);
    // Otherwise a new text would open at the point where the last one was left scrolled.
    if (view._textScrollRect) view._textScrollRect->SetVerticalNormalizedPosition(1);

    // Must come before LoadMedia: the button row's height is worked out from which holders are
    // shown here.
    SetControls(request);

    if (view._radioGroup) {
        const bool hasOptions = !request.step.RadioOptions.empty();
        if (QWidget* group = qobject_cast<QWidget*>(view._radioGroup->Host())) Show(group, hasOptions);
        if (hasOptions) {
            // Turning the remembered option on reports it again, so the screen hears the
            // current choice each time the step shows.
            view._radioGroup->Init(request.step.RadioOptions, request.defaultRadioIndex, _player.optionSelect, false);
            if (PointerCursor* cursors = PointerCursor::Instance())
                if (QWidget* group = qobject_cast<QWidget*>(view._radioGroup->Host()))
                    cursors->AssignHoverEventsToChildren(group);
        }
    }

    // Trimmed, so a path of blanks counts as a step without media.
    LoadMedia(request.mediaPath.trimmed(), GetMediaRenderMethod(request.step.MediaRenderMethod));
}

// Shows and wires the buttons for this step. The arrows go through RenderEnd, so the popup is
// covered before the tour moves; the close buttons and the two action buttons call their handlers
// directly.
void SequenceStepPopupUI::SetControls(const StepPopupRequest& request)
{
    // A copy, so the listeners keep this step's callbacks even after Init has replaced _player.
    const StepPopupPlayer player = _player;
    const auto arrow = [this](Button* button, bool enabled, std::function<void()> then) {
        Show(button, enabled);
        if (!button) return;
        button->SetInteractable(enabled);
        // The button raises its own click, so it is there when the listener runs.
        Rewire(button, this, [this, button, then] {
            // Dead until the next step's Init: a second click does not advance twice.
            button->SetInteractable(false);
            // The tour moves on when the overlay has faded in, so the change of content is not
            // seen.
            StartTask(RenderEnd(then));
        });
    };
    arrow(view._previousButton, request.isPreviousButtonEnabled, player.previousStep);
    arrow(view._nextButton, request.isNextButtonEnabled, player.nextStep);
    Rewire(view._closeButton, this, player.close);

    const EventSequence::Action next = player.nextStep, close = player.close;
    const auto action = [&](Button* button, QWidget* holder, const auto& handler,
                            const std::optional<MultiLanguageText>& label) {
        const QString text = ButtonLabel(label);
        // A button needs both a handler and a label that is not blank; with either one lacking its
        // holder is hidden.
        const bool shown = handler && !text.trimmed().isEmpty();
        Show(holder, shown);
        if (!button) return shown;
        button->SetText(text);
        // The handler is given both next and close and decides itself which to call, if either.
        Rewire(button, this, [handler, next, close] {
            if (handler) handler(next, close);
        });
        return shown;
    };
    const bool primary = action(view._primaryButton, view._primaryHolder, request.onPrimaryButtonClick,
                                request.step.PrimaryButton);
    const bool secondary = action(view._secondaryButton, view._secondaryHolder, request.onSecondaryButtonClick,
                                  request.step.SecondaryButton);
    const bool hasNext = request.isNextButtonEnabled;
    // With neither a next arrow nor a primary button, a close button appears among the content so
    // the step has a visible way out.
    Show(view._closeContentHolder, !hasNext && !primary);
    Rewire(view._closeButtonContent, this, player.close);
    // The gap shows when the secondary button has a neighbour: the primary button, or the
    // content's close button, which stands there when there is neither next nor primary. A
    // secondary button beside just a next arrow gets no gap.
    Show(view._buttonGap, secondary && (primary || !hasNext));

    if (PointerCursor* cursors = PointerCursor::Instance())
        for (Button* b : {view._closeButton.data(), view._closeButtonContent.data(), view._previousButton.data(),
                          view._nextButton.data(), view._primaryButton.data(), view._secondaryButton.data()})
            if (b) cursors->AssignHoverEvent(b);
}

// Measured with y up, so 1 keeps the top in view and 0 the bottom. Fit falls to 0.5 here, but
// CoveredPicture and SetMediaAnchor deal with it before asking.
double SequenceStepPopupUI::MediaPivotY(MediaRenderMethod method)
{
    if (method == MediaRenderMethod::Top) return 1;
    if (method == MediaRenderMethod::Bottom) return 0;
    return 0.5;
}

void SequenceStepPopupUI::SetMediaAnchor(MediaRenderMethod mode)
{
    // "fit" shows the whole media inside its area; the others cover the area, the pivot
    // choosing which part stays in view.
    _renderMethod = mode;
    // Negative marks fit, as the real pivots run from 0 to 1.
    const double pivot = mode == MediaRenderMethod::Fit ? -1 : MediaPivotY(mode);
    if (view._image) view._image->SetPreserveAspect(true);
    if (auto* surface = qobject_cast<RawImage*>(view._videoTransform.data())) surface->SetCover(pivot);
}

// Closes the overlay at once and starts the media that will lead to RenderStart. A media type
// other than Image is played as a video.
void SequenceStepPopupUI::LoadMedia(const QString& path, MediaRenderMethod mode)
{
    // Cleared before the time limit starts, which reads it to learn whether the step has been
    // revealed.
    _isMediaLoaded = false;
    SetMediaAnchor(mode);
    if (view._overlay) view._overlay->CrossFadeAlpha(1, 0, true);
    if (view._mediaOverlay) view._mediaOverlay->CrossFadeAlpha(1, 0, true);
    const int counter = _totalRequestCounter;
    if (path.isEmpty()) {
        // A step without media shows its text at once.
        HideMedia();
        // The container goes too, so an empty media area does not stay above the text.
        Show(view._mediaContainer, false);
        StartTask(RenderStart(true));
        return;
    }
    Show(view._mediaContainer, true);
    if (_mediaType == MediaType::Image) StartTask(ShowImage(path, counter));
    else StartTask(ShowVideo(path, counter));
    // Runs beside the loading, so slow or failed media cannot keep the step covered for good.
    StartTask(RevealAfterLimit(counter));
}

void SequenceStepPopupUI::HideMedia()
{
    // Asked before the surface is hidden on the next line; afterwards Shown would be false and the
    // video would not be told to stop showing.
    if (view._video && Shown(view._videoTransform)) view._video->Hide();
    Show(view._videoTransform, false);
    if (view._image) view._image->ClearSprite();
    Show(view._image, false);
}

// The path is taken by value because the task outlives the call that started it.
Task SequenceStepPopupUI::ShowImage(QString path, int counter)
{
    if (view._image) view._image->ClearSprite();
    if (view._video && Shown(view._videoTransform)) view._video->Hide();
    Show(view._videoTransform, false);
    const std::optional<QImage> picture = co_await MediaHelper::Sprite(_mediaSource, path);
    // The user may have moved on during the load; this picture must not replace the new step's.
    if (counter != _totalRequestCounter) co_return;
    // A picture that cannot be read leaves the area empty; the step shows all the same.
    if (view._image && picture) {
        view._image->SetSprite(QPixmap::fromImage(CoveredPicture(*picture, view._image->size(), _renderMethod)));
        Show(view._image, true);
    }
    StartTask(RenderStart(true));
}

Task SequenceStepPopupUI::ShowVideo(QString path, int counter)
{
    if (view._image) Show(view._image, false);
    // Nothing is revealed from here; RevealAfterLimit does it when its time is up.
    if (!view._video) co_return;
    if (_mediaSource == MediaSource::CDN) {
        // A protected video: the local copy from the media cache, then as a local file.
        const std::optional<QString> local = co_await MediaHelper::ProtectedFile(path);
        if (counter != _totalRequestCounter) co_return;
        if (!local) {
            // The time limit reveals the step without it.
            qWarning().noquote() << "Error downloading video '" + path + "' from CDN";
            co_return;
        }
        path = *local;
    }
    Show(view._videoTransform, true);
    const VideoSourceKind kind = VideoSourceKind::Url;  // a local path or an address
    // Shared with the callback, which may still be called after this task has ended.
    auto played = std::make_shared<bool>(false);
    view._video->StartTask(view._video->PlayVideo(kind, path, true, false, [played] { *played = true; }));
    co_await WaitUntil([&played] { return *played; });
    if (counter != _totalRequestCounter) co_return;
    StartTask(RenderStart(true));
}

// Reveals the step when the media has not done so in time. Both checks are needed: one for a step
// already revealed, the other for a limit that belongs to an earlier step.
Task SequenceStepPopupUI::RevealAfterLimit(int counter)
{
    co_await WaitSecondsRealtime(_mediaLoadtimeLimit);
    if (!_isMediaLoaded && counter == _totalRequestCounter) StartTask(RenderStart(true));
}

Task SequenceStepPopupUI::RenderStart(bool isPlayAnimation)
{
    const int counter = _totalRequestCounter;
    if (view._popupScrollScaler) view._popupScrollScaler->RefreshPopupScrollSize(true, _fadeDuration, 1);
    // An earlier height animation is stopped first, or the two would set the row's height in
    // turns.
    _buttonHeightTask.Stop();
    _buttonHeightTask = StartTask(ScaleButtonHeight(_fadeDuration, counter));
    // Set before the wait below, so a time limit that runs out during the delay does not start a
    // second reveal.
    _isMediaLoaded = true;
    co_await WaitSecondsRealtime(_delayRenderStart);
    if (counter != _totalRequestCounter) co_return;
    if (view._overlay) {
        view._overlay->CrossFadeAlpha(0, isPlayAnimation ? _fadeDuration : 0, true);
        view._overlay->SetRaycastTarget(false);
    }
    if (_stepCircle) _stepCircle->SetActive(true, _fadeDuration);
}

// The overlay takes clicks from the first moment, not just when it is opaque, so the fading step
// cannot be used. The callback runs after the fade and is dropped if another Init has come in
// meanwhile.
Task SequenceStepPopupUI::RenderEnd(std::function<void()> callback)
{
    if (view._overlay) {
        view._overlay->SetRaycastTarget(true);
        view._overlay->CrossFadeAlpha(1, _fadeDuration, true);
    }
    const int counter = _totalRequestCounter;
    co_await WaitSecondsRealtime(_fadeDuration + _delayAfterFade);
    if (counter != _totalRequestCounter) co_return;
    HideMedia();
    if (callback) callback();
}

// Slides the button row to its full height, or to zero when the step shows no button in it.
Task SequenceStepPopupUI::ScaleButtonHeight(float duration, int counter)
{
    QWidget* row = view._buttonContainer;
    if (!row) co_return;
    // setFixedHeight also sets the maximum, so after an earlier run the maximum is the row's
    // height; before the first one it is Qt's unlimited value and the real height is used.
    const int start = row->maximumHeight() >= QWIDGETSIZE_MAX ? row->height() : row->maximumHeight();
    const bool anyButton =
        Shown(view._primaryHolder) || Shown(view._secondaryHolder) || Shown(view._closeContentHolder);
    const int target = anyButton ? _buttonHeight : 0;
    if (start == target) co_return;
    double elapsed = 0;
    // A duration of zero skips the loop, so nothing is divided by it and the row takes its height
    // below.
    while (elapsed < duration) {
        const double t = std::clamp(elapsed / duration, 0.0, 1.0);
        // From 0 to 40 over 0.2 seconds, 0.05 elapsed gives a quarter of the way and a height of
        // 10. Adding 0.5 rounds to the nearest pixel.
        row->setFixedHeight(int(start + (target - start) * t + 0.5));
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
    }
    // The loop ends without drawing its last point, so the exact height is set here, unless a
    // newer step has taken over.
    if (counter == _totalRequestCounter) row->setFixedHeight(target);
}
