/*
 * Assembles the add-trainer form from the shared member rows plus the trainer's own permission
 * switches, then wraps it in the common frame and attaches the popup component. Two lists are
 * nested: the input rows go into InputGroup, which in turn becomes the last part of FormPage.
 */
#include "admin/popups/PopupCreateTrainerView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupCreateTrainer.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

#include "engine/core/EngineObject.h"

PopupCreateTrainer* PopupCreateTrainerView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupCreateTrainerView v;
    // The push order is the order on screen, so the busy line, added last, stands below the
    // inputs.
    std::vector<Item> fields = IdentityRows(v, QStringLiteral("trainer"));
    // Program and group share the row evenly, as the names do.
    Builder::Item program = ProgramRow(QStringLiteral("Program"), v.Program);
    Builder::Item group = ListRow(QStringLiteral("Group"), v.Group, "GroupDropdown");
    fields.push_back(Row{Column{std::move(program)}.Margins(0).Stretch(1), Column{std::move(group)}.Margins(0).Stretch(1)}
                         .Spacing(Space::S));
    fields.push_back(
        Column{Switch(QStringLiteral("Can add users")).Name("IsAbleToAddEndusers").Bind(v.IsAbleToAddEndusers),
               Switch(QStringLiteral("Can do open training"))
                   .Name("IsAbleToDoOpenTraining")
                   .Bind(v.IsAbleToDoOpenTraining)}
            .Name("PermissionSection")
            .Spacing(Space::XS)
            .Bind(v.PermissionSection));
    fields.push_back(BusyLine(v));

    std::vector<Item> form = FormHead(v);
    form.push_back(MethodChoice(v));
    form.push_back(StatusChoice(v));
    // Kept as a container of its own because the popup veils InputGroup until method and status
    // are chosen; those rows lie outside it and stay usable.
    form.push_back(Column(std::move(fields)).Name("InputGroup").Spacing(Space::S).Bind(v.InputGroup));

    // The import kind given here has to agree with the one the popup's constructor passes to its
    // base.
    MakeFrame(v, overlay, QStringLiteral("Add Trainer"), QStringLiteral("PopupCreateTrainer"),
              Column(std::move(form)).Name("FormPage").Spacing(Space::M).Bind(v.FormPage),
              MemberImportView::Kind::Trainers);
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupCreateTrainer>(root, std::move(v));
}
