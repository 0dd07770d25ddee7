#pragma once
// The two pieces every modal popup of the screens is made of: the layer the popups of a screen
// open in (its first child stays active, so the layer closes with its last popup only), and a
// popup's root filling that layer, a scrim behind a centred card.
#include "ui/popups/PopupCard.h"

#include <QString>
#include <QWidget>

namespace PopupFrame {
// A hidden canvas over `view` at sort order `order`.
QWidget* Layer(QWidget* view, int order, const QString& name);
// A hidden root named `name` in `container`; `card` receives the card of `width`.
QWidget* Root(QWidget* container, const QString& name, int width, PopupCard** card);
}
