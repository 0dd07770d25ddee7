#pragma once
// Makes the first click into a text field place the caret where the pointer is, also when the
// press lands on the field's padding rather than on the editor inside it. Put it on the
// field's widget (or set inputField).
#include "engine/core/Behaviour.h"
#include "engine/widgets/InputField.h"

#include <QPoint>
#include <QPointer>

class FixInputCaret : public Behaviour {
    Q_OBJECT
public:
    QPointer<InputField> inputField;

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceCaret();
    QPoint _press;  // in the field's coordinates
};
