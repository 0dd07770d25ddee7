/*
 * Shows a selection as pooled toggle rows and keeps the two in step. A click or typed text goes
 * into _selection first, then Show writes the resulting state back to the rows; selecting from
 * code takes the same path. SetItems ties each row's listeners to its position, so it has to run
 * again when the items change.
 */
#include "programs/widgets/CheckboxesGrid.h"

#include "ui/builder/Builder.h"

CheckboxesGrid::CheckboxesGrid(QWidget* parent, Options options)
    : QWidget(parent), _options(options), _selection(options.oneChoice, options.forbidsEmpty)
{
    using namespace Builder;
    // A plain copy for the row builder to capture, so it stays valid even if a row is built after
    // the constructor has returned.
    const bool radio = options.oneChoice;
    Column{List<RowView>(_rows,
                         [radio](RowView& row) {
                             Item toggle = radio ? Item(Builder::Radio({}).Name("Toggle").Align(Qt::AlignTop).Bind(row.toggle))
                                                 : Item(CheckBox({}).Name("Toggle").Align(Qt::AlignTop).Bind(row.toggle));
                             return Builder::Row{toggle,
                                                 Column{Text({}, TextStyles::BodyStrong()).Name("Title").Bind(row.title),
                                                        Text({}, TextStyles::Small().WithWrap())
                                                            .Name("Description")
                                                            .Bind(row.description),
                                                        Field(Styles::Field(), QStringLiteral("Your own"))
                                                            .Name("InputField")
                                                            .Visible(false)
                                                            .Bind(row.inputField)}
                                                     .Spacing(Space::XS)
                                                     .Margins(Insets::None)
                                                     .Stretch(1)}
                                 .Spacing(Space::S)
                                 .Margins(Insets::None);
                         })
               .Spacing(Space::S)}
        .Margins(Insets::None)
        .Fill(this);
}

void CheckboxesGrid::SetItems(std::vector<CheckboxItem> items, const QString& selectedInstance)
{
    _selection.SetItems(std::move(items), selectedInstance);
    // The new items may have no free field. A pointer kept from the last fill would let Show write
    // into a row that now serves another item.
    _otherField = nullptr;
    _rows.Fill(_selection.Items(), [this](RowView& row, const CheckboxItem& item, int index) {
        // Texts are shown as written, so markup characters in a title or description stay visible.
        row.title->SetRichText(false);
        row.description->SetRichText(false);
        row.title->SetText(item.Title);
        row.description->SetText(item.Description);
        row.description->setVisible(!item.Description.isEmpty());
        row.inputField->setVisible(item.HasInputField);
        // Pooled rows still carry the listeners of the previous fill; left in place, one click
        // would run a handler for each fill so far.
        row.toggle->onValueChanged.RemoveAllListeners();
        row.inputField->onValueChanged.RemoveAllListeners();
        row.toggle->onValueChanged.AddListener(this, [this, index](bool on) {
            // The selection can refuse the click or turn other items off, so the toggles are all
            // set again, the clicked one included.
            _selection.SetOn(std::size_t(index), on);
            Show();
        });
        if (item.HasInputField) {
            _otherField = row.inputField;
            row.inputField->onValueChanged.AddListener(this, [this](const QString& text) {
                _selection.TypeOtherText(text);
                Show();
            });
        }
    });
    Show();
}

void CheckboxesGrid::SelectFirstItem()
{
    _selection.SelectFirstItem();
    Show();
}

void CheckboxesGrid::SelectItem(const QString& instance)
{
    _selection.SelectItem(instance);
    Show();
}

// The rows follow the selection's state, and the free field its text.
void CheckboxesGrid::Show()
{
    // Setting without notice matters: a notifying change would come back through the listener into
    // SetOn and Show.
    for (int i = 0; i < _rows.Count(); ++i)
        if (RowView* row = _rows.At(i)) row->toggle->SetIsOnWithoutNotify(_selection.IsOn(std::size_t(i)));
    // While the user types, both texts already match and the field is left alone; rewriting it
    // could move the cursor.
    if (_otherField && _otherField->Text() != _selection.GetOtherFieldValue())
        _otherField->SetTextWithoutNotify(_selection.GetOtherFieldValue());
}
