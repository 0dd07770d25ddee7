/*
 * Builds two matching member sections side by side and connects each one's button to its own list.
 * The widgets come first, then the popups, then the list components, and last the button
 * components that refer to all of them. Both buttons share one chooser, one queue editor and that
 * editor's confirmation, so this order of creation matters.
 */
#include "programs/assign/AssignProgramsPage.h"

#include "programs/assign/PopupAssignPrograms.h"
#include "programs/assign/UpdateOrgUserPrograms.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupDropdownSelect.h"

#include "engine/core/EngineObject.h"

#include <QObject>

namespace {
using namespace Builder;

// The view goes with the page's host.
class PageViewHolder : public QObject {
public:
    // As a QObject child of the host, the holder is deleted with it. Being on the heap, it also
    // gives the view a fixed address for the bindings and for the pointer that the builder
    // function returns.
    explicit PageViewHolder(QObject* parent) : QObject(parent) {}
    AssignProgramsPageView view;
};

// Describes one section and ties its widgets to the caller's `list` and `button`, which must
// therefore outlive the build. The status line starts hidden, and the row lambda is a template
// from which the list makes its member rows.
Column Section(const QString& title, const QString& buttonName, MemberTickListView& list, QPointer<Button>& button)
{
    return Column{Row{Text(title, TextStyles::SectionTitle()), Spacer(),
                      PushButton(QStringLiteral("Assign programs"), ButtonStyles::Primary())
                          .Name(buttonName)
                          .Bind(button)}
                      .Spacing(Space::M),
                  Card(SurfaceStyles::Panel(),
                       {Text({}, TextStyles::BodyMuted()).Visible(false).Bind(list.status),
                        Scroll{List<MemberTickRow>(list.rows,
                                                   [](MemberTickRow& row) {
                                                       // The spacer pushes the detail text to the right
                                                       // edge, whatever the length of the name.
                                                       return Row{CheckBox(QString()).Bind(row.tick),
                                                                  Text({}, TextStyles::BodyStrong()).Bind(row.name),
                                                                  Spacer(),
                                                                  Text({}, TextStyles::Small()).Bind(row.detail)}
                                                           .Spacing(Space::S)
                                                           .Margins(Insets::ListRow)
                                                           .MinimumHeight(Sizes::ListRow);
                                                   }),
                               Spacer()}
                            .Margins(Insets::None)
                            .Stretch(1)})
                      .Margins(Insets::Band)
                      .Spacing(Space::S)
                      .Stretch(1)}
        .Spacing(Space::S)
        .Margins(Insets::None)
        .Stretch(1);
}
}  // namespace

AssignProgramsPageView* BuildAssignProgramsPage(QWidget* host, QWidget* popupLayer)
{
    auto* holder = new PageViewHolder(host);
    AssignProgramsPageView& v = holder->view;
    // These hosts are needed only while building: each receives the list component of its section.
    QPointer<QWidget> usersHost, adminsHost;
    Row{Section(QStringLiteral("Trainees"), QStringLiteral("AssignUsersPrograms"), v.users, v.usersButton)
            .Bind(usersHost),
        Section(QStringLiteral("Trainers"), QStringLiteral("AssignAdminsPrograms"), v.admins, v.adminsButton)
            .Bind(adminsHost)}
        .Spacing(Space::L)
        .Fill(host);
    // The chooser first: the queue editor's confirmation opens above both.
    v.chooser = PopupDropdownSelectView::Create(popupLayer, QStringLiteral("AssignProgramsChooser"));
    v.queueEditor = PopupAssignProgramsView::Create(popupLayer);
    // The lists can be added only after Fill, which creates the hosts and the widgets bound in
    // v.users and v.admins.
    v.usersList = Engine::AddComponent<AssignUsersList>(usersHost, v.users);
    v.adminsList = Engine::AddComponent<AssignAdminsList>(adminsHost, v.admins);
    // Capturing the view by reference is enough, as the lambda is called only within this
    // function. The table passed in decides whose ticks the button works on; everything else is
    // the same for both buttons.
    const auto wire = [&v](Button* button, Table* table) {
        auto* assign = Engine::AddComponent<UpdateOrgUserPrograms>(button);
        assign->TableUsers = table;
        assign->PopupPrograms = v.queueEditor;
        assign->PopupDropdown = v.chooser;
        // The confirmation belongs to the queue editor, so the editor has to be created before
        // this runs.
        assign->PopupConfirm = v.queueEditor->view.PopupConfirm;
        return assign;
    };
    v.usersAssign = wire(v.usersButton, v.usersList);
    v.adminsAssign = wire(v.adminsButton, v.adminsList);
    // The pointer leads into the holder, so it is valid only as long as the host lives, and the
    // caller must not delete it.
    return &v;
}
