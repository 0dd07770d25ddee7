#pragma once
// Return or keypad Enter clicks a form's submit button while one of the form's fields is the
// selected control and the button is interactable.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Selectable.h"

#include <QPointer>
#include <vector>

class FormSubmission : public Behaviour {
    Q_OBJECT
public:
    std::vector<QPointer<Selectable>> FormFields;
    QPointer<Button> SubmitButton;

protected:
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows the Return key
};
