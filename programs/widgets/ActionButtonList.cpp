/*
 * Shows a list of items as rows with a number, a text button and a left button, plus an optional
 * numbered empty row below. The items live in _rows, which answers each change or filter with a
 * plan, and Render puts that plan on the pooled widgets. Whatever changes the items has to end in
 * Render, or the widgets keep showing the old plan.
 */
#include "programs/widgets/ActionButtonList.h"

#include "ui/builder/Builder.h"

ActionButtonList::ActionButtonList(QWidget* parent, bool withEmptyRow, QString leftButtonText)
    : QWidget(parent), _withEmptyRow(withEmptyRow)
{
    using namespace Builder;
    // The button text is captured by value because rows can be built long after the constructor's
    // argument is gone.
    Column{List<RowView>(_list,
                         [leftButtonText](RowView& row) {
                             return Builder::Row{
                                 Text({}, TextStyles::Label()).Name("Number").Bind(row.number),
                                 PushButton({}, ButtonStyles::Ghost())
                                     .Name("Text")
                                     .Stretch(1)
                                     .With([&row](::Button* button) {
                                         Column{Text({}, TextStyles::Body()).Bind(row.text),
                                                Text({}, TextStyles::Caption()).Name("Text").Bind(row.description)}
                                             .Spacing(0)
                                             .Margins(Insets::None)
                                             .Fill(button);
                                     })
                                     .Bind(row.textButton),
                                 PushButton(leftButtonText, ButtonStyles::Secondary()).Name("LeftButton").Bind(row.leftButton)}
                                 .Spacing(Space::S)
                                 .Margins(Insets::None);
                         })
               .Spacing(Space::XS),
           Builder::Row{Text({}, TextStyles::Label()).Name("Number").Bind(_emptyNumber), Spacer()}
               .Name("EmptyRow")
               .Visible(false)
               .Margins(Insets::None)
               .Bind(_emptyRow)}
        .Spacing(Space::XS)
        .Margins(Insets::None)
        .Fill(this);
    // Sets the numbering up front, so the short SetItems works even if the long one is never
    // called.
    _rows.SetNumbering({}, withEmptyRow, false);
}

// Keeps the callbacks, prefix and empty-row setting of the last long SetItems call.
void ActionButtonList::SetItems(std::vector<ActionButtonItem> items)
{
    _rows.SetItems(std::move(items));
    Render(_rows.All());
}

void ActionButtonList::SetItems(std::vector<ActionButtonItem> items, Click onClickLeftButton, Click onClickRightButton,
                                QString numberPrefix, bool hideEmptyTemplate)
{
    // Callbacks and numbering are stored before the items are set, because Render runs at the end
    // and hooks up a button only if its callback is there.
    _onLeft = std::move(onClickLeftButton);
    _onRight = std::move(onClickRightButton);
    _prefix = std::move(numberPrefix);
    _hideEmptyRow = hideEmptyTemplate;
    _rows.SetNumbering(_prefix, _withEmptyRow, _hideEmptyRow);
    SetItems(std::move(items));
}

void ActionButtonList::AddItem(ActionButtonItem item)
{
    _rows.AddItem(std::move(item));
    // Renders all items, so a filter shown before is dropped; the same goes for RemoveItem and
    // SetItems.
    Render(_rows.All());
}

void ActionButtonList::RemoveItem(int index)
{
    _rows.RemoveItem(index);
    Render(_rows.All());
}

void ActionButtonList::FilterItems(const QString& search) { Render(_rows.Filter(search)); }

void ActionButtonList::FilterItemsByPredicate(const std::function<bool(const ActionButtonItem&)>& predicate)
{
    Render(_rows.FilterBy(predicate));
}

void ActionButtonList::Render(const ActionButtonPlan& plan)
{
    // Rich text is switched off first so that markup in an item's text appears as typed.
    _list.Fill(plan.rows, [this](RowView& row, const ActionButtonRow& shown) {
        row.text->SetRichText(false);
        row.description->SetRichText(false);
        row.text->SetText(shown.item.Text);
        row.description->SetText(shown.item.Description);
        row.description->setVisible(shown.showDescription);
        row.number->SetText(shown.number);
        // A reused row still carries the listeners of the item it showed before; without this, one
        // click would also report the old item.
        row.leftButton->onClick.RemoveAllListeners();
        row.textButton->onClick.RemoveAllListeners();
        // Copied because the listeners outlive the plan passed in.
        const ActionButtonItem item = shown.item;
        const int index = shown.index;
        // The callback is looked up again at the click, so the current one is called and an
        // emptied one does nothing.
        if (_onLeft) row.leftButton->onClick.AddListener(this, [this, item, index] { if (_onLeft) _onLeft(item, index); });
        // The right callback belongs to the text button; there is no separate right button.
        if (_onRight) row.textButton->onClick.AddListener(this, [this, item, index] { if (_onRight) _onRight(item, index); });
    });
    _emptyNumber->SetText(plan.emptyRowNumber);
    _emptyRow->setVisible(plan.showEmptyRow);
}
