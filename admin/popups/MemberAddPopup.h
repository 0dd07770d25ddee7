#pragma once
// What the add-user and add-trainer popups do alike over their shared widgets: the page tabs,
// the credentials panel and its copy, the import page, the choice toggles that start
// unanswered at each opening, the program and group lists with the organisation's defaults,
// the confirmation, the busy line and the scroll back to the top once the rows changed.
#include "admin/popups/MemberAddView.h"
#include "admin/popups/MemberFormFields.h"
#include "admin/popups/MemberImport.h"
#include "admin/popups/MemberTables.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupManager.h"

#include <initializer_list>
#include <memory>
#include <vector>

template <class View>
class MemberAddPopup : public PopupManager {
public:
    ~MemberAddPopup() override;
    const View view;  // tests reach the widgets as popup->view.FirstName.input

    QPointer<PopupConfirm> Confirm;  // the screen's one confirmation dialog
    MemberTablesRefetch RefetchTables;

    virtual void OnToggleSelect() = 0;
    void SwitchPage(int page);  // 0 the form, 1 the import
    void CopyCredentials();
    MemberImport& Import() { return *_import; }

    // The rows behind the lists, in display order.
    const std::vector<OrgInfoGroup>& OrderedGroups() const { return orderedGroupList; }
    const std::vector<OrgInfoProgram>& OrderedPrograms() const { return orderedProgramList; }

protected:
    MemberAddPopup(View built, MemberImport::Kind kind);
    void Start() override;

    // Each opening: the form page, busy lines hidden, the headings.
    void BeginShow(const QString& firstHeading, const QString& secondHeading);
    // The choice rows start unanswered and may be switched off until answered; each change
    // refreshes the form.
    void ResetChoices(std::initializer_list<ToggleGroup*> groups, std::initializer_list<Toggle*> toggles);
    // An answered row cannot be cleared again before the next opening.
    static void LockAnswered(std::initializer_list<ToggleGroup*> groups);
    // The sorted programs and groups; the organisation's defaults chosen (none without rows).
    void FillProgramsAndGroups(const OrgInfoData& org);
    // Offline: no invitations and no address.
    void CreateOnly();
    // Every failure marked and announced, and the buttons back; else the confirmation, whose
    // AGREE runs `send`.
    void CheckThenConfirm(const std::vector<CreateUserForm::Failure>& failures, const QString& text,
                          std::function<void()> send);
    // The created member's login information, over the form.
    void ShowCreated(const std::optional<CreatedUserDataData>& data, const QString& password);
    QString ChosenGroupId() const;
    QString ChosenProgramId() const;
    void Finish();      // the busy line hidden, the buttons back
    Task ScrollToTop();  // at the end of the frame, once the rows have settled

    std::vector<OrgInfoGroup> orderedGroupList;
    std::vector<OrgInfoProgram> orderedProgramList;
    std::unique_ptr<MemberImport> _import;
    const MemberFormFields _fields;
};
