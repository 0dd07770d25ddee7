/*
 * Lays out the add-user form and binds its controls to the view that the popup component takes
 * over. The questions come first and the input rows follow inside InputGroup, so that the popup
 * can veil the inputs alone while an answer is missing. Rows that depend on the answers are bound
 * as whole containers, because the popup shows and hides them by row.
 */
#include "admin/popups/PopupCreateUserView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupCreateUser.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

#include "engine/core/EngineObject.h"

namespace {
// The popup reads these captions back as numbers, so each entry has to be a bare whole number: "5"
// gives 5, while "5 s" would give 0. The same goes for the durations.
const QStringList kTargetOptions = {"2", "3", "4", "5", "6", "7", "8"};
const QStringList kDurationOptions = {"5", "6", "8", "10", "12", "15"};
}

PopupCreateUser* PopupCreateUserView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupCreateUserView v;
    std::vector<Item> fields = IdentityRows(v, QStringLiteral("user"));
    // Both dropdowns sit in one section because they apply together, to baseline users, and are
    // shown or hidden as one.
    fields.push_back(Row{Column{Text(QStringLiteral("Targets"), TextStyles::Label()),
                                DropdownList(kTargetOptions).Name("TargetDropdown").Bind(v.TargetDropdown)}
                             .Spacing(Space::XS),
                         Column{Text(QStringLiteral("Trial seconds"), TextStyles::Label()),
                                DropdownList(kDurationOptions).Name("DurationDropdown").Bind(v.DurationDropdown)}
                             .Spacing(Space::XS)}
                         .Name("ExerciseParamSection")
                         .Spacing(Space::S)
                         .Bind(v.ExerciseParamSection));
    fields.push_back(ProgramRow(QStringLiteral("Program"), v.Program));
    fields.push_back(Row{ListRow(QStringLiteral("Trainer"), v.Trainer, "TrainerDropdown"),
                         ListRow(QStringLiteral("Group"), v.Group, "GroupDropdown")}
                         .Spacing(Space::S));
    fields.push_back(Column{Switch(QStringLiteral("Can do open training"))
                                .Name("IsAbleToDoOpenTraining")
                                .Bind(v.IsAbleToDoOpenTraining)}
                         .Name("PermissionSection")
                         .Bind(v.PermissionSection));
    fields.push_back(BusyLine(v));

    std::vector<Item> form = FormHead(v);
    // The options of a question name the same toggle group, which the popup later resets and locks
    // as a unit.
    form.push_back(ChoiceRow(
        QStringLiteral("Who pays for the license?"),
        {Option(QStringLiteral("Organization"), v.ToggleGroupBilling, "BillingOrganization", v.BillingOrganization),
         Option(QStringLiteral("User"), v.ToggleGroupBilling, "BillingUser", v.BillingUser)},
        v.BillingRow, "BillingRow"));
    // The third caption is only a starting value; ShowPopup replaces it according to the kind of
    // organisation.
    form.push_back(ChoiceRow(
        QStringLiteral("User type"),
        {Option(QStringLiteral("Full User"), v.ToggleGroupUserType, "UserTypeFull", v.UserTypeFull),
         Option(QStringLiteral("Baseline User"), v.ToggleGroupUserType, "UserTypeBaseline", v.UserTypeBaseline),
         Option(QStringLiteral("External User"), v.ToggleGroupUserType, "UserTypeExternal", v.UserTypeExternal)},
        v.UserTypeRow, "UserTypeRow"));
    form.push_back(MethodChoice(v));
    form.push_back(StatusChoice(v));
    // The input rows are moved in here, so anything meant for InputGroup has to be pushed onto
    // fields before this point.
    form.push_back(Column(std::move(fields)).Name("InputGroup").Spacing(Space::S).Bind(v.InputGroup));

    MakeFrame(v, overlay, QStringLiteral("Add User"), QStringLiteral("PopupCreateUser"),
              Column(std::move(form)).Name("FormPage").Spacing(Space::M).Bind(v.FormPage),
              MemberImportView::Kind::Members);
    // The outline and the tooltip below are attached to finished widgets, so both steps have to
    // come after MakeFrame.
    AddOutline(v.Trainer);
    // Created without a text: ShowPopup writes one on each opening and does so without a null
    // test, so the component must exist by then.
    v.UserTypeExternalTooltip = Engine::AddComponent<TooltipHoverItem>(v.UserTypeExternal);
    // The root is copied out while v still owns its contents; the next line moves v into the
    // component.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupCreateUser>(root, std::move(v));
}
