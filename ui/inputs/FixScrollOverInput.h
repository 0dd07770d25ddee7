#pragma once
// Dragging or turning the wheel over a text field scrolls the page around it instead of the
// field. Put it on the field's widget; the nearest enclosing scroll view is found at start.
#include "engine/core/Behaviour.h"
#include "engine/widgets/ScrollView.h"

#include <QPoint>
#include <QPointer>

class FixScrollOverInput : public Behaviour {
    Q_OBJECT
public:
    QPointer<ScrollView> mainScroll;

protected:
    void Awake() override;
    void Start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Watches(QObject* watched) const;
    bool _pressed = false;
    bool _dragging = false;
    QPoint _pressGlobal;
    QPoint _lastGlobal;
};
