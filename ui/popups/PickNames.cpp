/*
 * Builds a list with one wrapping text row per name and refills it from a list of strings; both
 * functions work on the ListRows passed by the caller.
 */
#include "ui/popups/PickNames.h"

#include "ui/builder/Builder.h"

Builder::Item Builder::PickNames(ListRows<PickNameRow>& rows, const QString& name)
{
    return List<PickNameRow>(rows,
                             [](PickNameRow& row) {
                                 return Row{Text({}, TextStyles::Body().WithWrap()).Stretch(1).Bind(row.name)}
                                     .Margins(Insets::ListRow)
                                     .MinimumHeight(Sizes::OptionRow);
                             })
        .Name(name);
}

void FillPickNames(ListRows<PickNameRow>& rows, const QStringList& names)
{
    rows.Fill(names, [](PickNameRow& row, const QString& text) {
        // Plain text, so a name holding markup characters shows as typed.
        row.name->SetRichText(false);
        row.name->SetText(text);
    });
}
