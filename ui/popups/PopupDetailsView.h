#pragma once
// The read-only details popup under an overlay: the header, the body's title, its description in
// a scroll area the card fits to, and "CLOSE". The widgets its controller (PopupDetails) needs;
// Create builds them and makes the controller, closed.
#include "engine/widgets/Label.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

class PopupDetails;

struct PopupDetailsView {
    PopupFrameView frame;
    QPointer<Label> _headerTitle;
    QPointer<Label> _bodyTitle;
    QPointer<Label> _bodyDescription;

    static PopupDetails* Create(QWidget* overlay);
};
