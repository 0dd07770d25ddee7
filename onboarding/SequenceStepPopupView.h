#pragma once
// The widgets of the tour's popup step: a card with a corner close, the media area (picture or
// video), the scrolling title and body, the options, the arrows, the step dots and the button
// row, all under an overlay that covers the content while a step changes.
#include "core/media/StreamVideo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/popups/PopupCard.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/toggles/RadioGroupText.h"

#include <QPointer>
#include <QWidget>

class SequenceStepPopupUI;

struct SequenceStepPopupView {
    QPointer<QWidget> _root;  // fills the tours' layer; hidden while no popup step shows
    QPointer<PopupCard> _container;
    QPointer<Label> _title, _description;
    QPointer<ScrollView> _textScrollRect;
    QPointer<PopupScrollScaler> _popupScrollScaler;
    QPointer<QWidget> _mediaContainer;  // its left, right and top margins are set per step
    QPointer<Image> _image;
    QPointer<QWidget> _videoTransform;
    QPointer<StreamVideo> _video;
    QPointer<RadioGroupText> _radioGroup;
    QPointer<Button> _previousButton, _nextButton, _closeButton;
    QPointer<QWidget> _stepCircleContainer;  // the player's dots
    QPointer<QWidget> _buttonContainer;      // the button row; its height is animated
    QPointer<QWidget> _primaryHolder, _secondaryHolder, _closeContentHolder, _buttonGap;
    QPointer<Button> _primaryButton, _secondaryButton, _closeButtonContent;
    QPointer<Image> _overlay;       // covers the content while a step changes or loads
    QPointer<Image> _mediaOverlay;  // kept hidden

    // Builds the popup into `layer` (a tours' layer, see TourLayer) and its controller.
    static SequenceStepPopupUI* Create(QWidget* layer);
};
