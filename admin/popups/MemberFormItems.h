#pragma once
// Rows the member popups share: a labelled text field and a labelled list whose first option
// is its placeholder, each with an outline that marks it when its check fails.
#include "admin/popups/PopupCreateUserView.h"
#include "ui/builder/BuilderItem.h"

#include "ui/popups/PopupFrameView.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QStringList>

#include <vector>

namespace MemberFormItems {
Builder::Item FieldRow(const QString& label, const QString& placeholder, MemberFieldView& v, const char* name,
                       bool password = false);
Builder::Item ListRow(const QString& label, MemberListView& v, const char* name);
// The login information of a created member, over the form; copy only where asked for.
struct CredentialsSlots {
    QPointer<QWidget>& panel;
    QPointer<InputField>&userId, &password, &link;
    QPointer<Button>& close;
    QPointer<Button>* copy = nullptr;
};
Builder::Item CredentialsPanel(CredentialsSlots parts);
// The row of the form's and the import's page buttons.
Builder::Item PageTabs(QPointer<QWidget>& row, QPointer<Button>& manual, QPointer<Button>& import);
// The edit popups' row of the password and e-mail buttons (hidden until their popups are
// set) and the delete button, and their cancel and save.
Builder::Item AccountButtons(QPointer<Button>& password, QPointer<Button>& email, QPointer<Button>& remove,
                             const QString& deleteLabel, const char* deleteName);
std::vector<Builder::Item> EditActions();
// An edit popup of the XL width around `body`, with its cancel and save, built into `layer`.
PopupFrameView MakeEditPopup(const QString& title, const QString& name, std::vector<Builder::Item> body,
                             QWidget* layer);
// The names outlined, the current address and the id for reference only.
void FinishPersonFields(MemberFieldView& first, MemberFieldView& last, MemberFieldView& email, MemberFieldView& id);
// The delete button's outline and the tooltip that says why it is disabled.
void AddDeleteDecor(Button* remove, QPointer<CustomOutline>& outline, QPointer<TooltipHoverItem>& tooltip,
                    const QString& why);
// The outlines go on once the widgets exist.
void AddOutline(MemberFieldView& v);
void AddOutline(MemberListView& v);

// The list's options: the placeholder, then the entries; nothing chosen (the placeholder shows).
void FillList(::Dropdown* dropdown, const QString& placeholder, const QStringList& entries);
// The entry's position (0-based), or -1 while the placeholder shows.
int ChosenEntry(const ::Dropdown* dropdown);
void ChooseEntry(::Dropdown* dropdown, int entry);  // -1 shows the placeholder
}
