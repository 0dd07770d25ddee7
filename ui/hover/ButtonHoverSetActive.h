/*
 * Pointer enter, pointer exit and enabling all go through one switch over a shared list of
 * objects.
 */
#pragma once
// Shows its objects while the pointer is over its widget.
#include "engine/widgets/PointerHandler.h"

#include <QPointer>
#include <vector>

class ButtonHoverSetActive : public PointerHandler {
public:
    std::vector<QPointer<QObject>> Objects;

    void SetObjectsActive(bool active);

    void OnPointerEnter(const PointerEventData&) override { SetObjectsActive(true); }
    void OnPointerExit(const PointerEventData&) override { SetObjectsActive(false); }
    bool WantsPress() const override { return false; }

protected:
    // Objects start hidden whatever their earlier state, and stay so until the next pointer enter.
    void OnEnable() override { SetObjectsActive(false); }
};
