#include "ui/tooltips/TooltipHover.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/LayoutGroup.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/TextStyles.h"
#include "ui/theme/UiIcons.h"

#include <algorithm>

namespace {
constexpr int ArrowDepthVertical = 10;    // room under or over the box
constexpr int ArrowDepthHorizontal = 14;  // room beside the box
constexpr int DefaultTextWidth = 260;

QPointer<TooltipHover>& Built()
{
    static QPointer<TooltipHover> built;
    return built;
}

QPointF WindowToWorld(const QWidget* window, QPointF p)
{
    return {p.x() - window->width() / 2.0, window->height() / 2.0 - p.y()};
}
QPointF WorldToWindow(const QWidget* window, QPointF p)
{
    return {p.x() + window->width() / 2.0, window->height() / 2.0 - p.y()};
}
}

TooltipHover* TooltipHover::Create(QWidget* screen)
{
    auto* canvas = new Canvas(screen, -1);
    canvas->setObjectName("TooltipCanvas");
    canvas->SetHitTesting(false);
    auto* popup = new QWidget(canvas);
    popup->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* outer = new QVBoxLayout(popup);
    outer->setSpacing(0);
    auto* bubble = new ::Image(popup);
    bubble->SetColor(Palette::Text());
    bubble->SetCornerRadius(8);
    auto* inner = new QVBoxLayout(bubble);
    auto* text = Label::Create(QString(), bubble, TextStyles::Small().pixelSize, Palette::OnAccent());
    inner->addWidget(text);
    outer->addWidget(bubble);
    auto* pointerContainer = new QWidget(popup);
    auto* pointer = new ::Image(pointerContainer);
    pointer->SetSvg(UiIcons::Path(QStringLiteral("tooltip-arrow")));  // points down: a box above its trigger
    pointer->SetColor(Palette::Text());
    LayoutGroup::SetPreferredSize(text, QSize(DefaultTextWidth, -1));

    auto* view = Engine::AddComponent<TooltipHover>(canvas);
    view->_canvas = canvas;
    view->_popup = popup;
    view->_text = text;
    view->_pointerContainer = pointerContainer;
    view->_pointer = pointer;
    view->_toolipVerticalLayoutGroup = outer;
    view->_textVerticalLayoutGroup = inner;
    view->_canvasGroup = CanvasGroup::On(popup);
    Built() = view;
    return view;
}

TooltipHover* TooltipHover::Current() { return Built().data(); }

TooltipHover* TooltipHover::ViewFor(QWidget* trigger)
{
    if (!trigger) return Current();
    TooltipHover* view = Current();
    if (view && view->_popup && view->_popup->window() == trigger->window()) return view;
    // Over the whole scene, so that its sort order puts the box above the scene's popups too;
    // it goes with the scene, and the next scene builds its own at its first hover.
    const Scene* scene = SceneManager::Get().SceneOf(trigger);
    QWidget* over = scene && scene->View() ? scene->View() : trigger->window();
    view = Create(over);
    // Built after its parent was shown, so it shows itself to wake; its start hides it again.
    Engine::SetActive(view->Host(), true);
    return view;
}

QPointF TooltipHover::WorldPositionOf(const QWidget* widget)
{
    if (!widget) return {};
    const QWidget* window = widget->window();
    return WindowToWorld(window, widget->mapTo(window, QRectF(widget->rect()).center()));
}

void TooltipHover::Start()
{
    if (_text) {
        _originalColor = _text->Color();
        _defaultWidth = float(LayoutGroup::PreferredSize(_text).width());
    }
    Hide();
    Instance();  // registered while still active, so triggers find this view later
    if (Host()) Engine::SetActive(Host(), false);
    _ready = true;
}

void TooltipHover::Update()
{
    if (Input::GetMouseButtonDown(Qt::LeftButton)) {
        Hide();
        if (Host()) Engine::SetActive(Host(), false);
    }
}

void TooltipHover::Hide()
{
    if (_canvas) _canvas->SetSortOrder(-1);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

QMargins TooltipHover::BoxPadding() const
{
    return _toolipVerticalLayoutGroup ? _toolipVerticalLayoutGroup->contentsMargins() : QMargins();
}

QRectF TooltipHover::BoxWorldRect() const
{
    if (!_popup) return {};
    const QWidget* window = _popup->window();
    const QRectF r(QPointF(_popup->mapTo(window, QPoint(0, 0))), QSizeF(_popup->size()));
    const QPointF topLeft = WindowToWorld(window, r.topLeft());
    return QRectF(topLeft.x(), topLeft.y() - r.height(), r.width(), r.height());  // y up: bottom edge first
}

void TooltipHover::Show(const QString& text, bool isOverrideColor, const QColor& color, bool isRestrictWidth,
                        float overwriteWidth, bool isEnableAnimation, int padding, float lineHeight, QPointF position,
                        float posOffset, bool isOverrideAlignment, Qt::Alignment textAlign, Anchor anchor)
{
    ++_shows;
    _side = anchor == Anchor::Auto ? (position.y() > 0 ? Anchor::Bottom : Anchor::Top) : anchor;
    if (!_text || !_popup || !_toolipVerticalLayoutGroup) return;
    _text->SetColor(isOverrideColor ? color : _originalColor);
    const float width = !isRestrictWidth ? -1 : (overwriteWidth != 0 ? overwriteWidth : _defaultWidth);
    _text->SetWordWrap(width > 0);
    _text->SetAutoSize(true, width > 0 ? int(width) : 0);
    if (_textVerticalLayoutGroup) _textVerticalLayoutGroup->setContentsMargins(padding, padding, padding, padding);
    _lineHeight = lineHeight;
    _text->SetLineHeight(lineHeight);
    if (_pointer)
        _pointer->SetRotation(_side == Anchor::Top      ? 0
                              : _side == Anchor::Bottom ? 180
                              : _side == Anchor::Left   ? 90
                                                        : -90);

    // The offset points away from the trigger on every side (0.2 when none is given).
    const float o = posOffset != 0 ? posOffset : 0.2f;
    QPointF offset;
    QMargins room;
    QPointF pivot;  // of the box, 0..1 from its left and from its bottom
    switch (_side) {
    case Anchor::Bottom:
        pivot = {0.5, 1};
        offset = {0, -o};
        room = {0, ArrowDepthVertical, 0, 0};
        break;
    case Anchor::Left:
        pivot = {1, 0.5};
        offset = {-o, 0};
        room = {0, 0, ArrowDepthHorizontal, 0};
        break;
    case Anchor::Right:
        pivot = {0, 0.5};
        offset = {o, 0};
        room = {ArrowDepthHorizontal, 0, 0, 0};
        break;
    default:
        pivot = {0.5, 0};
        offset = {0, o};
        room = {0, 0, 0, ArrowDepthVertical};
        break;
    }
    _pivotWorld = position + offset;
    _toolipVerticalLayoutGroup->setContentsMargins(room);
    _text->SetText(text);
    _text->SetAlignment(isOverrideAlignment ? textAlign : (Qt::AlignLeft | Qt::AlignVCenter));
    // Sized from the text outwards: the text's own size, its padding, then the arrow's room.
    QSize textSize = _text->sizeHint();
    // Wrapped text, columns above all, can need more lines at that width than its hint counts.
    if (_text->hasHeightForWidth())
        textSize.setHeight(std::max(textSize.height(), _text->heightForWidth(textSize.width())));
    const QMargins pad = _textVerticalLayoutGroup ? _textVerticalLayoutGroup->contentsMargins() : QMargins();
    _popup->setFixedSize(textSize.width() + pad.left() + pad.right() + room.left() + room.right(),
                         textSize.height() + pad.top() + pad.bottom() + room.top() + room.bottom());
    _toolipVerticalLayoutGroup->activate();
    if (_textVerticalLayoutGroup) _textVerticalLayoutGroup->activate();

    // The arrow sits in the room left for it, centred on the box's side.
    const QSize box = _popup->size();
    if (_pointerContainer && _pointer) {
        const bool vertical = _side == Anchor::Top || _side == Anchor::Bottom || _side == Anchor::Auto;
        const QSize arrow = vertical ? QSize(14, ArrowDepthVertical) : QSize(ArrowDepthHorizontal, 14);
        QPoint at;
        switch (_side) {
        case Anchor::Bottom: at = {(box.width() - arrow.width()) / 2, 0}; break;
        case Anchor::Left: at = {box.width() - arrow.width(), (box.height() - arrow.height()) / 2}; break;
        case Anchor::Right: at = {0, (box.height() - arrow.height()) / 2}; break;
        default: at = {(box.width() - arrow.width()) / 2, box.height() - arrow.height()}; break;
        }
        _pointerContainer->setGeometry(QRect(at, arrow));
        // Square, so the turn keeps the triangle inside its room.
        const int side = std::max(arrow.width(), arrow.height());
        _pointer->setGeometry((arrow.width() - side) / 2, (arrow.height() - side) / 2, side, side);
    }

    // The pivot of the box goes to the trigger's position plus the offset.
    QWidget* window = _popup->window();
    const QPointF target = WorldToWindow(window, position + offset);
    const QPointF topLeftInWindow(target.x() - pivot.x() * box.width(), target.y() - (1 - pivot.y()) * box.height());
    QWidget* parent = _popup->parentWidget();
    const QPointF local = parent ? QPointF(parent->mapFrom(window, topLeftInWindow.toPoint())) : topLeftInWindow;
    _popup->move(local.toPoint());
    if (_canvas) _canvas->SetSortOrder(_sortOrder);

    if (!isEnableAnimation || fadeDuration <= 0) {
        if (_canvasGroup) _canvasGroup->SetAlpha(1);
        return;
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    StartTask(FadeIn());
}

Task TooltipHover::FadeIn()
{
    double elapsed = 0;
    while (elapsed < fadeDuration) {
        if (_canvasGroup) _canvasGroup->SetAlpha(float(elapsed / fadeDuration));
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();  // real time: tooltips show while the game is paused
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}
