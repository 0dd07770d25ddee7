#pragma once
// The programs page of the organisation dashboard as its builder makes it: the selection
// pages (the program grid first), the preview page, the wizard's page, the loading blocker
// and the page's popups. None is null while the page lives.
#include "programs/designer/ProgramSquare.h"
#include "programs/editor/PhaseManager.h"
#include "programs/editor/PhaseStepView.h"
#include "programs/wizard/ProgramWizardView.h"
#include "ui/builder/List.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <array>
#include <vector>

class PopupConfirm;
class PopupDeleteProgramError;
class PopupEditProgram;
class ProgramCreationManager;
class QuestionnaireList;
namespace ProgramManager {
class EditSessionType;
}

// One line of tiles; the grid pools its lines in order.
struct ProgramTileRow {
    static constexpr int Tiles = 4;
    std::array<QPointer<ProgramSquare>, Tiles> tiles;
};

struct ProgramCreationView {
    QPointer<QWidget> LoaderBlocker;
    // The selection pages by position; the questionnaire list is page 2. The tab bar holds a
    // tab for each page that is built (no button where a page has none yet).
    QPointer<QWidget> SelectionPageTabs;
    std::vector<QPointer<Button>> SelectionTabButtons;
    std::vector<QPointer<QWidget>> SelectionPages;

    // The grid page.
    QPointer<QWidget> SelectionPage;
    QPointer<Dropdown> SortByDropdown, ProgramTypeDropdown, FilterDropdown;
    QPointer<QWidget> FilterContainer;
    QPointer<InputField> ProgramSearch;
    QPointer<QWidget> ProgramsGrid;
    mutable ListRows<ProgramTileRow> tileRows;  // the pool refills; the view it belongs to stays
    QPointer<Button> _createProgramButton;
    // Where the grid stands when no catalogue could be loaded.
    QPointer<QWidget> LoadProblem;
    QPointer<Label> LoadProblemText;
    QPointer<Button> RetryButton;

    // The wizard's page (its title, steps and save; its phase step with the palettes and the
    // phase editor) and the preview page with its read-only phase editor.
    QPointer<QWidget> CreateProgramWrapper;
    ProgramManager::ProgramWizardView wizard;
    ProgramManager::PhaseStepView phaseStep;
    QPointer<QWidget> PreviewProgramWrapper;
    ProgramManager::PhaseManagerView previewPhases;
    QPointer<ProgramManager::PhaseManager> PreviewPhaseManager;
    QPointer<Label> PreviewProgramTitle, PreviewProgramDescription, PreviewProgramPurpose, PreviewProgramCreatedBy;
    QPointer<Button> PreviewProgramButtonBack, PreviewProgramButtonClose, PreviewProgramButtonEdit;

    // The questionnaire page's controller.
    QPointer<::QuestionnaireList> QuestionnaireList;

    QPointer<::PopupConfirm> PopupConfirm;
    QPointer<::PopupEditProgram> PopupEditProgram;
    QPointer<::PopupDeleteProgramError> PopupDeleteProgramError;
    QPointer<ProgramManager::EditSessionType> EditSessionType;  // the wizard's session-mode popup

    // Builds the page into `host` (its popups into `popupLayer`) and makes its controller.
    static ProgramCreationManager* Create(QWidget* host, QWidget* popupLayer);
};
