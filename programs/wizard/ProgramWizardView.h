#pragma once
// The program wizard's page as its builder makes it: the title with the close button, the
// step header, the details step (name, description, category, purpose) and the phase step.
// Tab walks the details step's controls; Return in one of its fields presses Next.
#include "programs/editor/PhaseStepView.h"
#include "programs/widgets/CheckboxesGrid.h"
#include "ui/builder/BuilderItem.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/steps/Wizard.h"

#include "core/shims/FormSubmission.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

#include <QPointer>

namespace ProgramManager {

struct ProgramWizardView {
    // The wizard's steps, in the order its header numbers them.
    enum Step { DetailsStep = 0, PhasesStep = 1 };

    QPointer<Label> ProgramPageTitle;
    QPointer<Button> ProgramCloseButton;
    QPointer<::Wizard> ProgramWizard;

    QPointer<QWidget> DetailsPage, PhasesPage;
    QPointer<InputField> ProgramName, ProgramDescription;
    QPointer<Dropdown> CategoryDropdown;  // 0 "core", 1 "baseline", 2 any other category
    QPointer<CheckboxesGrid> PurposesGrid;
    QPointer<Button> DetailsNextButton;
    QPointer<TabNavigation> DetailsNavigation;
    QPointer<FormSubmission> DetailsReturn;
    // The phase step's foot: the way back to the details, the save and its indicator.
    QPointer<Button> PhasesBackButton, ProgramSaveButton;
    QPointer<QWidget> ProgramLoader;

    // The phase step is built inside the wizard's page.
    static Builder::Item Item(ProgramWizardView& v, PhaseStepView& phases, QWidget* popupLayer);
    // After the purpose rows were (re)made: the keyboard order and Return's fields follow them.
    void RefreshDetailsKeys() const;
};

}  // namespace ProgramManager
