#pragma once
// A label that reads "COMING SOON" while the pointer is on it.
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerHandler.h"

#include <QPointer>

class ComingSoonHoverText : public PointerHandler {
    Q_OBJECT
public:
    QPointer<Label> Text;  // the label it sits on when unset
    QString initialText;

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    bool WantsPress() const override { return false; }

protected:
    void Start() override;
};
