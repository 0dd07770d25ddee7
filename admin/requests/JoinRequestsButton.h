#pragma once
// The organisation home's control for the join requests: a button with a badge that counts
// the pending requests (hidden while there are none).
#include "engine/widgets/Button.h"
#include "ui/steps/AlertChild.h"

#include <QPointer>

struct JoinRequestsButton {
    QPointer<QWidget> root;
    QPointer<Button> button;
    QPointer<AlertChild> badge;

    static JoinRequestsButton Build(QWidget* parent);
};
