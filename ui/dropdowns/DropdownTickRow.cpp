/*
 * Builds one row from a named tick box and a wrapping text that takes the spare width.
 */
#include "ui/dropdowns/DropdownTickRow.h"

#include "ui/builder/Builder.h"

QWidget* MakeDropdownTickRow(QWidget* parent, const QString& toggleName, const QString& textName)
{
    using namespace Builder;
    auto* row = new QWidget(parent);
    Row{CheckBox(QString()).Name(toggleName), Text({}, TextStyles::Body().WithWrap()).Name(textName).Stretch(1)}
        .Spacing(Space::S)
        .Margins(Insets::ListRow)
        .MinimumHeight(Sizes::OptionRow)
        .Fill(row);
    // With rich text off, a text such as "<b>" appears as those characters.
    if (auto* label = row->findChild<::Label*>()) label->SetRichText(false);
    return row;
}
