#pragma once
// The programs page of the organisation dashboard: the catalogue with its lookups, the
// selection pages, the program grid with its choices and tiles, archiving, restoring and
// renaming, and the read-only preview. Made by ProgramCreationView::Create, it holds the view.
// Its wizard side (create, copy, the details step, the save) is programs/wizard/ProgramWizard.cpp.
#include "programs/catalogue/CatalogueLoad.h"
#include "programs/catalogue/CatalogueModel.h"
#include "programs/designer/ProgramCreationView.h"
#include "programs/designer/ProgramsTabs.h"
#include "programs/editor/Designer.h"
#include "programs/grid/ProgramGridQuery.h"
#include "records/ProgramRequests.h"

#include "engine/core/Behaviour.h"

class ProgramCreationManager : public Behaviour {
public:
    explicit ProgramCreationManager(ProgramCreationView built);
    const ProgramCreationView view;  // tests reach the widgets as manager->view.ProgramSearch

    // The catalogue (Data), the lookups by Instance and the program names.
    CatalogueModel catalogue;
    // What the phase editors' panels and slots use of the designer.
    ProgramManager::Designer designer{&catalogue};

    void SetProgramTab(ProgramsTabs tabs);
    ProgramsTabs ShownTab() const { return _tab; }
    // An index of 0 or more selects that tab first; then the selected tab's page shows.
    void ChangeSelectionPage(int index);
    int SelectedSelectionPage() const { return _selectionPage; }

    // Loads the catalogue (again) behind the blocker.
    void LoadPrograms();
    void RefreshProgramList();
    const std::vector<ProgramPtr>& ShownPrograms() const { return _shown; }
    ProgramSquare* Tile(int index) const;

    void ShowEditProgramPopup(const ProgramPtr& program);
    void DeleteProgram(const ProgramPtr& program);
    void RestoreProgram(const ProgramPtr& program);
    void ShowPreviewProgram(const ProgramPtr& program);
    void FillPreviewPage(const GetOrgProgramsResponseVXP& program);
    QString PurposeCaption(const QString& purpose) const;

    // Opens the wizard on its details step for a new program: empty texts, the grid's type as
    // category, the first purpose, every preset phase.
    void CreateProgram();
    // Opens the wizard on a copy: the program's name followed by " (Copy)", its description,
    // category, purpose and phases. Saved, it keeps a category other than core and baseline.
    void DuplicateProgram(const ProgramPtr& program);
    // The details step's Next: the name rule (a name of the catalogue is taken) and a purpose,
    // then the phase step, whose tour starts the first time.
    void ValidateProgramNameAndPurpose();
    // The purpose grid: the catalogue's purposes, then "Other", which takes a text.
    void RefreshPurposeList();
    // What a save sends of the details step: name as typed, description, the purpose's
    // Instance or the "Other" text, the category text.
    OrgProgramsVXp DetailsBody() const;
    // Sends the program being built (nothing without a phase); on success the catalogue, the
    // in-use marks and the organisation's program list follow and the grid shows.
    void SaveProgram();
    bool IsSaving() const { return _saving; }

    // After a session mode was saved or deleted: the catalogue takes the organisation's modes;
    // slots of the open editor holding `instance` get its fresh record (keep) or are emptied;
    // the editor's groups are redrawn when asked, the palettes always.
    void OnSaveVXe(std::vector<GetOrgProgramsResponseVXe> VXes, const QString& instance, bool isKeepInstance,
                   bool isRefreshSessionRender);

    // The wizard's session-mode popup: a new mode, one of the organisation's own (by its
    // Instance; the index is the pill's), and closing it (programs/designer/ProgramCreationSessionTypes.cpp).
    void ClickCreateNewSessionType();
    void ClickEditExercise(const QString& sessionId, int idx);
    void CloseSessionType();

    // Leaves the wizard for the grid; with cancelPopup (the close button) it asks first when
    // the name or the description holds text.
    void HideProgramCreation(bool cancelPopup);
    // Redraws both palettes from the lookups.
    void RefreshSessionQuestionnaireLists();
    // An index of 0 or more selects that palette tab first; then its page shows.
    void ChangeSessionQuestionnairePage(int index);
    int SelectedPalette() const { return _palette; }

    // The rename popup's successful write.
    void OnProgramRenamed(const ProgramPtr& program, const QString& name, const QString& description);

    bool IsCreateProgramPageLoaded() const { return _isCreateProgramPageLoaded; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnCatalogue(CatalogueLoad load);
    void SetGridControlsEnabled(bool on);
    ProgramGridChoices Choices() const;
    Task Archive(ProgramPtr program);
    Task Restore(ProgramPtr program);
    Task Save(OrgProgramsVXp body);
    void OnProgramSaved(GetOrgProgramsResponseData reply, const QString& name);
    void SetSaving(bool on);

    // The category of the program a copy was made from, when it is neither core nor baseline:
    // index 2 saves it again ("" for a new program).
    QString _otherCategory;
    ProgramsTabs _tab = ProgramsTabs::ProgramsGrid;
    int _palette = 0;
    int _selectionPage = 0;
    bool _advancedAdmin = false;
    bool _loading = false;
    bool _saving = false;
    std::vector<ProgramPtr> _shown;
    ProgramPtr _previewed;
    bool _isCreateProgramPageLoaded = false;
    bool _isManagePhasePageLoaded = false;
};
