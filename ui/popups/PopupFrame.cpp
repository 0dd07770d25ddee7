/*
 * Makes the hidden shells that popups live in: a canvas layer with a transparent backdrop, and a
 * popup root with a scrim and a card. The Qt parent passed in owns the result.
 */
#include "ui/popups/PopupFrame.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "ui/popups/ParentFill.h"
#include "ui/theme/ThemePalette.h"

QWidget* PopupFrame::Layer(QWidget* view, int order, const QString& name)
{
    auto* layer = new Canvas(view, order);
    layer->setObjectName(name);
    auto* backdrop = new Image(layer);
    backdrop->setObjectName(QStringLiteral("OverlayFade"));
    backdrop->SetColor(Palette::Transparent());
    // The backdrop fills the whole layer, so it must not catch clicks meant for what lies beneath.
    backdrop->SetRaycastTarget(false);
    ParentFill::Apply(backdrop);
    layer->hide();
    return layer;
}

// Returns the root and hands the card back through `card`, which must not be null.
QWidget* PopupFrame::Root(QWidget* container, const QString& name, int width, PopupCard** card)
{
    auto* root = new QWidget(container);
    root->setObjectName(name);
    root->hide();  // components wake when the popup first opens
    ParentFill::Apply(root);
    // Created before the card, since Qt stacks later siblings on top; the other way round the
    // scrim would cover the card.
    auto* fade = new Image(root);
    fade->setObjectName(QStringLiteral("BackgroundFade"));
    fade->SetColor(Palette::Scrim());
    ParentFill::Apply(fade);
    *card = new PopupCard(root, width);
    return root;
}
