#pragma once
// The guided-tour debug panel of insiders: shown and hidden by the insider keys. The tour
// engine puts its buttons (clearing the user's tour progress) on the panel.
#include "engine/core/Singleton.h"

#include <QPointer>
#include <QWidget>

class DebugTrigger : public Singleton<DebugTrigger> {
    Q_OBJECT
public:
    QPointer<QWidget> _container;
    bool IsActive = false;

    // Shows the panel when true, hides it when false; IsActive then says whether it shows.
    void SetActive(bool value);
};
