#pragma once
// Feeds Input from the application's events. Only events addressed to a window are used:
// Qt passes each one on to the widgets, so counting widget deliveries would count twice.
#include <QObject>

class InputEventFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
