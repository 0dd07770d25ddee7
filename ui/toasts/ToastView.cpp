/*
 * Builds a toast from child widgets once, then lets Fit place them by hand, without a layout. The
 * constructor, SetMessage and resizeEvent all end in Fit, which derives the height from the
 * wrapped message and the current width. Left clicks on the toast's own area are turned into a
 * press of the close button, so listeners of that button handle both. The opening clip is
 * registered here but not played.
 */
#include "ui/toasts/ToastView.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/Styles.h"
#include "ui/theme/SurfaceShadow.h"
#include "ui/theme/TextStyles.h"

#include <QMouseEvent>

namespace {
constexpr int Padding = 14;
constexpr int Badge = 36;
constexpr int CloseSize = 28;
constexpr int SlideIn = 28;

ButtonStyle CloseStyle()
{
    ButtonStyle s = ButtonStyles::Ghost();
    s.height = CloseSize;
    s.padding = QMargins(0, 0, 0, 0);
    s.radius = CloseSize / 2;
    s.fg = Palette::TextMuted();
    s.fontPixelSize = 16;
    s.bold = false;
    return s;
}
}

ToastView::ToastView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Notification"));
    // The card slides inside the toast so the toast itself keeps its slot position.
    auto* cardImage = new Image(this);
    cardImage->setObjectName(QStringLiteral("Card"));
    cardImage->SetColor(Palette::Surface());
    cardImage->SetCornerRadius(12);
    cardImage->SetBorder(Palette::Border(), 1);
    SurfaceShadow::Apply(cardImage, ShadowStyles::Toast());
    _card = cardImage;

    _iconBg = new Image(_card);
    _iconBg->setObjectName(QStringLiteral("IconBG"));
    _iconBg->SetCornerRadius(Badge / 2);
    _iconBg->SetColor(Palette::TextMuted());
    _icon = new Image(_iconBg);
    _icon->setObjectName(QStringLiteral("Icon"));
    _icon->SetPreserveAspect(true);
    _icon->SetRaycastTarget(false);

    _message = new Label(QString(), _card);
    _message->setObjectName(QStringLiteral("Message"));
    _message->SetWordWrap(true);
    _message->SetColor(Palette::Text());
    _message->SetFontPixelSize(TextStyles::Body().pixelSize);

    _close = new Button(QStringLiteral("\u00D7"), _card);
    _close->setObjectName(QStringLiteral("Close"));
    _close->SetStyle(CloseStyle());

    CanvasGroup::On(this);
    _animator = Engine::AddComponent<Animator>(this);
    AnimationClip clip;
    clip.name = QString::fromLatin1(OpenClip);
    // Keys are time and value: over 0.3 seconds the toast goes from clear to opaque while the card
    // moves from x 28 to 0.
    clip.tracks.push_back(AnimationTrack::Alpha(this, {{0, 0}, {0.3, 1}}));
    clip.tracks.push_back(AnimationTrack::X(_card, {{0, float(SlideIn)}, {0.3, 0}}));
    _animator->AddClip(std::move(clip));

    resize(DefaultWidth, 72);
    // A widget that is not shown yet gets its resize event only when shown, so the first layout is
    // asked for directly.
    Fit();
}

void ToastView::SetMessage(const QString& text)
{
    _message->SetText(text);
    Fit();
}

void ToastView::resizeEvent(QResizeEvent*) { Fit(); }

void ToastView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Remembered so that a release counts as a click only when its press began on this toast.
    _pressed = true;
}

void ToastView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !_pressed) {
        event->ignore();
        return;
    }
    event->accept();
    _pressed = false;
    // Releasing outside the toast cancels the click. The flag is already cleared, so no member is
    // used after the listeners of Press have run.
    if (rect().contains(event->position().toPoint()) && _close) _close->Press();
}

void ToastView::Fit()
{
    const int w = width();
    const int textX = Padding + Badge + 12;
    // At the default width of 380 the text starts at 62 and gets 380 - 62 - 28 - 14 - 6 = 270; a
    // very narrow toast still gives it 40.
    const int textW = std::max(40, w - textX - CloseSize - Padding - 6);
    const int textH = std::max(20, _message->heightForWidth(textW));
    const int h = std::max(Badge, textH) + 2 * Padding;
    // This resize can bring Fit back through resizeEvent; the width is unchanged, so the height
    // then matches and the recursion ends. A message 60 high gives 60 + 28 = 88.
    if (height() != h) resize(w, h);
    // The card keeps its current x because the opening clip may be moving it; setting 0 here would
    // make the slide jump.
    _card->setGeometry(_card->x(), 0, w, h);
    _iconBg->setGeometry(Padding, (h - Badge) / 2, Badge, Badge);
    _icon->setGeometry(8, 8, Badge - 16, Badge - 16);
    _message->setGeometry(textX, (h - textH) / 2, textW, textH);
    _close->setGeometry(w - Padding - CloseSize + 4, (h - CloseSize) / 2, CloseSize, CloseSize);
}
