#pragma once
// What every popup is made of: the widget its controller sits on, the card, the scrim and the
// buttons the base controller submits and cancels with. The builder's Popup item makes it.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/popups/PopupCard.h"

#include <QPointer>
#include <QWidget>

class PopupScrollScaler;

struct PopupFrameView {
    QPointer<QWidget> root;    // fills the layer; the controller sits on it
    QPointer<PopupCard> card;  // the popup's height fitting moves this
    QPointer<Image> scrim;     // the dimming behind the card
    QPointer<Button> submit, cancel;
    QPointer<QWidget> layer;   // the overlay the popup opens in
    QPointer<PopupScrollScaler> scaler;  // fits the card to its text; added by screens with scroll areas
};
