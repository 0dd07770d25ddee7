/*
 * Shared base of the add-user and add-trainer popups, written once as a template over their views.
 * Start wires the tabs and the credentials panel, BeginShow brings the popup back to the manual
 * page, and the reset and fill helpers prepare its toggles and lists. A submit goes through
 * CheckThenConfirm, which reports failures or hands the send step to the confirmation dialog.
 * After a creation ShowCreated refreshes the tables and shows the login details.
 */
#include "admin/popups/MemberAddPopup.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/MemberLists.h"
#include "admin/popups/MemberPopupsStore.h"
#include "admin/popups/PopupCreateTrainerView.h"
#include "admin/popups/PopupCreateUserView.h"
#include "core/shims/ClipboardHelper.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>

namespace {
// The add-user form has a trainer list; the add-trainer form has none.
template <class View>
const MemberListView* TrainerOf(const View& v)
{
    // The branch not taken is discarded at compile time, so a view without a Trainer member still
    // compiles.
    if constexpr (requires { v.Trainer; }) return &v.Trainer;
    else return nullptr;
}
}

// The base takes built.frame before the view is moved from. The import and the fields are built
// from the member view, not from the emptied parameter, so view must be declared ahead of both.
template <class View>
MemberAddPopup<View>::MemberAddPopup(View built, MemberImport::Kind kind)
    : PopupManager(built.frame),
      view(std::move(built)),
      _import(std::make_unique<MemberImport>(*this, view.import, kind)),
      _fields(MemberFormFields::Of(view, TrainerOf(view)))
{
    // The import gets the address, not a copy, so a RefetchTables assigned later is the one it
    // reaches.
    _import->Refetch = &RefetchTables;
}

template <class View>
MemberAddPopup<View>::~MemberAddPopup() = default;

template <class View>
void MemberAddPopup<View>::Start()
{
    PopupManager::Start();
    const MemberPopupsStore& store = MemberPopupsStorePort::Get();
    _import->WireTemplates(store.TemplateHost(), store.IsOffline(), store.SignedInUser().IsolatedMediaURL);
    view.ManualTab->onClick.AddListener(this, [this] { SwitchPage(0); });
    view.ImportTab->onClick.AddListener(this, [this] { SwitchPage(1); });
    view.CopyCredentialsButton->onClick.AddListener(this, [this] { CopyCredentials(); });
    view.CloseCredentialsButton->onClick.AddListener(this, [this] { view.CredientialsPopup->setVisible(false); });
}

template <class View>
void MemberAddPopup<View>::SwitchPage(int page)
{
    MemberFormFields::ShowPage(view.FormPage, view.ImportPage, SubmitButton, page);
}

template <class View>
void MemberAddPopup<View>::CopyCredentials()
{
    // The text is read from the panel's labels, so the clipboard matches what is on screen.
    ClipboardHelper::CopyToClipboard(QStringLiteral("User ID: ") + view.CredUserId->Text() + "\r\nPassword: " +
                                     view.CredPassword->Text() + "\r\nDownload Link: " + view.CredDownloadLink->Text());
    Toasts::Show(NotificationType::SUCCESS, QStringLiteral("The login information has been copied to your clipboard"),
                 8);
}

template <class View>
void MemberAddPopup<View>::BeginShow(const QString& firstHeading, const QString& secondHeading)
{
    SwitchPage(0);
    // Passed on at each show, so a dialog set after construction reaches the import page as well.
    _import->Confirm = Confirm;
    view.LoaderManualInput->setVisible(false);
    view.import.LoaderUploadInput->setVisible(false);
    view.FirstHeading->SetText(firstHeading);
    view.SecondHeading->SetText(secondHeading);
}

template <class View>
void MemberAddPopup<View>::ResetChoices(std::initializer_list<ToggleGroup*> groups,
                                        std::initializer_list<Toggle*> toggles)
{
    // The groups must accept having no toggle on before the toggles are cleared; LockAnswered
    // withdraws this once a group has an answer.
    for (ToggleGroup* group : groups)
        if (group) group->SetAllowSwitchOff(true);
    for (Toggle* toggle : toggles) {
        // Removing the listeners first keeps reopening from stacking them, so OnToggleSelect runs
        // once per change. It also drops listeners added elsewhere, which have to be added again
        // after this call. The toggle is cleared without notifying, so no selection logic runs on
        // a half-reset form.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener(this, [this](bool) { OnToggleSelect(); });
    }
}

template <class View>
void MemberAddPopup<View>::LockAnswered(std::initializer_list<ToggleGroup*> groups)
{
    // A group still without an answer stays unlocked, so nothing is chosen on the user's behalf.
    for (ToggleGroup* g : groups)
        if (g && g->AnyTogglesOn()) g->SetAllowSwitchOff(false);
}

template <class View>
void MemberAddPopup<View>::FillProgramsAndGroups(const OrgInfoData& org)
{
    using namespace MemberFormItems;
    const OrgInfoDetails details = org.OrgDetails.value_or(OrgInfoDetails{});
    // The dropdowns are filled from these lists in the same order, and the chosen ids are later
    // looked up by position. Reordering or refilling one without the other would send the wrong
    // id.
    orderedGroupList = MemberLists::Groups(org);
    orderedProgramList = MemberLists::Programs(org);
    FillList(view.Group.dropdown, QStringLiteral("Select a group"),
             MemberLists::Captions<OrgInfoGroup>(orderedGroupList, [](const OrgInfoGroup& g) { return g.GroupName; }));
    // Without rows the placeholders stay: the checks then refuse, nothing is looked up at -1.
    ChooseEntry(view.Group.dropdown, -1);
    ChooseEntry(view.Group.dropdown, MemberLists::DefaultEntry(orderedGroupList, details.DefaultGroupId));
    DropdownCategory* programs = view.Program.dropdown;
    programs->ClearItems();
    programs->SetItems(MemberLists::ProgramChoices(orderedProgramList));
    programs->SelectItem(MemberLists::DefaultEntry(orderedProgramList, details.DefaultVXpInstance));
}

template <class View>
void MemberAddPopup<View>::CreateOnly()
{
    view.MethodInvite->setVisible(false);
    // Has to run after ResetChoices, which would switch create off again.
    view.MethodCreate->SetIsOn(true);
    view.Email.row->setVisible(false);
}

template <class View>
void MemberAddPopup<View>::CheckThenConfirm(const std::vector<CreateUserForm::Failure>& failures, const QString& text,
                                            std::function<void()> send)
{
    // A failed check ends the submit here and send never runs.
    if (_fields.Report(failures)) return PostSubmit();
    // When this returns true the dialog has taken over send, so PostSubmit is not called here;
    // without a dialog nothing is sent and the submit ends below.
    if (MemberFormFields::Confirm(Confirm, this, text, std::move(send))) return;
    qWarning("Add member: no confirmation dialog on this screen");
    PostSubmit();
}

template <class View>
void MemberAddPopup<View>::ShowCreated(const std::optional<CreatedUserDataData>& data, const QString& password)
{
    RefetchTables(MemberTablesRefetch::All);
    _fields.ShowCredentials(data, password);
    StartTask(ScrollToTop());  // the panel leads the form
}

template <class View>
QString MemberAddPopup<View>::ChosenGroupId() const
{
    return MemberLists::IdAt(orderedGroupList, MemberFormItems::ChosenEntry(view.Group.dropdown));
}

template <class View>
QString MemberAddPopup<View>::ChosenProgramId() const
{
    // A missing dropdown counts as nothing chosen.
    return MemberLists::IdAt(orderedProgramList, view.Program.dropdown ? view.Program.dropdown->SelectedIndex : -1);
}

template <class View>
void MemberAddPopup<View>::Finish()
{
    view.LoaderManualInput->setVisible(false);
    PostSubmit();
}

template <class View>
Task MemberAddPopup<View>::ScrollToTop()
{
    // Waits out the frame so the credentials panel, just made visible, is part of the layout
    // before the scroll position is set.
    co_await EndOfFrame();
    view.ScrollRect->SetVerticalNormalizedPosition(1);
}

// The member bodies live in this file, so each view needs its instantiation here; a popup over a
// third view would not link without another line.
template class MemberAddPopup<PopupCreateUserView>;
template class MemberAddPopup<PopupCreateTrainerView>;
