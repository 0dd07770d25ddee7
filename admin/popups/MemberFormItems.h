#pragma once
// Rows the member popups share: labelled text fields, lists whose first option is their
// placeholder and the program list grouped by category, each with an outline that marks it
// when its check fails; the choice rows, the credentials panel and the popup around the form.
#include "admin/popups/MemberAddView.h"
#include "ui/builder/BuilderItem.h"

#include "ui/popups/PopupFrameView.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QStringList>
#include <vector>

namespace MemberFormItems {
Builder::Item FieldRow(const QString& label, const QString& placeholder, MemberFieldView& v, const char* name,
                       bool password = false);
Builder::Item ListRow(const QString& label, MemberListView& v, const char* name);
Builder::Item ProgramRow(const QString& label, MemberProgramView& v, const char* name = "ProgramDropdown");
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
// One radio option of a choice row.
Builder::Item Option(const QString& text, QPointer<ToggleGroup>& group, const char* name, QPointer<Toggle>& slot);
// A caption over a row of radio options.
Builder::Item ChoiceRow(const QString& caption, std::vector<Builder::Item> radios, QPointer<QWidget>& slot,
                        const char* name);
Builder::Item MethodChoice(MemberAddView& v);
Builder::Item StatusChoice(MemberAddView& v);
// The form's head: the credentials panel and the two headings.
std::vector<Builder::Item> FormHead(MemberAddView& v);
// The names side by side, the password and the address; `who` is "user" or "trainer".
std::vector<Builder::Item> IdentityRows(MemberAddView& v, const QString& who);
Builder::Item BusyLine(MemberAddView& v);
// The popup around the form: the page tabs, the form and the import page in one scroll view,
// CANCEL and SUBMIT; then the outlines of the shared fields.
void MakeFrame(MemberAddView& v, QWidget* overlay, const QString& title, const QString& name, Builder::Item form,
               MemberImportView::Kind kind);
// The outlines go on once the widgets exist.
void AddOutline(MemberFieldView& v);
void AddOutline(MemberListView& v);
void AddOutline(MemberProgramView& v);

// The list's options: the placeholder, then the entries; nothing chosen (the placeholder shows).
// Entries equal to those shown keep the list as it is (its measured width too).
void FillList(::Dropdown* dropdown, const QString& placeholder, const QStringList& entries);
// The entry's position (0-based), or -1 while the placeholder shows.
int ChosenEntry(const ::Dropdown* dropdown);
void ChooseEntry(::Dropdown* dropdown, int entry);  // -1 shows the placeholder
}
