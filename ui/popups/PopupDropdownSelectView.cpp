/*
 * Builds the two-pane pick popup and connects the parts its controller relies on. Make creates the
 * widgets, the tabs are wired, and a DropdownApply is added to the choices' container and told how
 * to make a row. The controller comes last because its constructor already uses the labels and the
 * tab bar.
 */
#include "ui/popups/PopupDropdownSelectView.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Popup.h"
#include "ui/dropdowns/DropdownTickRow.h"
#include "ui/popups/PopupDropdownSelect.h"

namespace {
using namespace Builder;

// Row factory whose address becomes the dropdown's ItemTemplate. The controller looks for a Toggle
// among each row's children, so a row made here needs one to be selectable.
QWidget* ChoiceRow(QWidget* parent)
{
    return MakeDropdownTickRow(parent, QStringLiteral("ChoiceToggle"), QStringLiteral("ChoiceName"));
}

// Puts a caption above the given content. The label is bound through a reference, so the caller's
// view gets the pointer. Both panes are made here with the same stretch of 1, so neither is
// favoured when the row shares out its width.
Item Pane(QPointer<Label>& title, const QString& titleName, Item content)
{
    return Column{Text({}, TextStyles::CaptionStrong()).Name(titleName).Bind(title), std::move(content)}
        .Spacing(Space::S)
        .Margins(Insets::None)
        .Stretch(1);
}
}  // namespace

PopupDropdownSelect* PopupDropdownSelectView::Create(QWidget* overlay, const QString& name)
{
    PopupDropdownSelectView v;
    // The frame title stays empty because HeaderTitle is a label the controller rewrites at each
    // opening. Each scroll area ends in a Spacer that takes up spare height, keeping a short list
    // at the top. Both use the same minimum height, so the panes match, and the tabs sit outside
    // the right scroll area so they do not move with the choices.
    v.frame = Popup(QString(),
                    {Text({}, TextStyles::PopupTitle()).Name(QStringLiteral("HeaderTitle")).Bind(v.HeaderTitle),
                     Row{Pane(v.TitleLeftSection, QStringLiteral("TitleLeftSection"),
                              Card(SurfaceStyles::Panel(),
                                   {Scroll{PickNames(v.leftRows, QStringLiteral("ContentLeftSection")),
                                           Spacer()}
                                        .Margins(Insets::None)
                                        .Name(QStringLiteral("LeftScroll"))
                                        .MinimumHeight(Sizes::PickPaneHeight)})
                                  .Margins(Insets::None)),
                         Pane(v.TitleRightSection, QStringLiteral("TitleRightSection"),
                              Column{v.tabs.Item(QStringLiteral("Category")),
                                     Card(SurfaceStyles::Panel(),
                                          {Scroll{Column{}
                                                      .Spacing(0)
                                                      .Margins(Insets::None)
                                                      .Name(QStringLiteral("DropdownContent"))
                                                      .Bind(v.DropdownContent),
                                                  Spacer()}
                                               .Margins(Insets::None)
                                               .Name(QStringLiteral("RightScroll"))
                                               .MinimumHeight(Sizes::PickPaneHeight)})
                                         .Margins(Insets::None)
                                         .Stretch(1)}
                                  .Spacing(Space::S)
                                  .Margins(Insets::None))}
                         .Spacing(Space::L),
                     Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())
                         .Name(QStringLiteral("Loader"))
                         .Visible(false)
                         .Bind(v.Loader)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary())
                         .Name(QStringLiteral("CancelButton"))
                         .Cancels(),
                     PushButton(QStringLiteral("UPDATE"), ButtonStyles::Primary())
                         .Name(QStringLiteral("SubmitButton"))
                         .Submits()})
                  .Name(name)
                  .Width(PopupWidth::XXL)
                  .Spacing(Space::M)
                  .ActionMinimumWidth(Sizes::ActionWidth)
                  .Make(overlay);
    // Runs once Make has created the tab widgets and before the controller sets its handler on
    // tabs.bar.
    v.tabs.Wire();
    // The component is attached to the very widget that holds its rows, so it goes away together
    // with them.
    auto* dropdown = Engine::AddComponent<DropdownApply>(v.DropdownContent);
    // Content and ItemTemplate are set here so that they are in place before an opening first
    // calls FillItems.
    dropdown->Content = v.DropdownContent;
    dropdown->ItemTemplate = &ChoiceRow;
    // Must be set before the view moves on, as the controller uses view.Dropdown without a null
    // check.
    v.Dropdown = dropdown;
    // Read while v still owns its frame; the next call moves it away.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupDropdownSelect>(root, std::move(v));
}
