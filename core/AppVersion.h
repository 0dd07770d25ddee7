#pragma once
// The version label: its text is the application's version, and the label starts hidden
// (shown only where a screen chooses to).
#include "engine/core/Behaviour.h"

#include <QPointer>

class Label;

class AppVersion : public Behaviour {
public:
    QPointer<Label> VersionText;

protected:
    void Awake() override;
};
