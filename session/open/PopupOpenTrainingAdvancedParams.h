#pragma once
// The trainers' timings of an open-training run: index time, feedback time and a starting
// speed that replaces the mode's own unless the default is kept. Its submit starts the run as
// the page's start button does; closing keeps what was entered.
#include "session/open/OpenTrainingRules.h"
#include "session/open/PopupOpenTrainingAdvancedParamsView.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

class OpenTraining;

class PopupOpenTrainingAdvancedParams : public PopupManager {
public:
    explicit PopupOpenTrainingAdvancedParams(PopupOpenTrainingAdvancedParamsView built)
        : PopupManager(built.frame), view(std::move(built))
    {}
    const PopupOpenTrainingAdvancedParamsView view;  // tests reach the fields as popup->view.IndexTime
    QPointer<OpenTraining> _openTraining;

    OpenTrainingRules::Advanced Values() const;
    void ResetFields() override;
    // Closing keeps the values, as a start from the page does.
    void CancelFlow(bool isResetFields) override;

protected:
    void Submit() override;
};
