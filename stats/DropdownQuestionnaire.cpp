/*
 * Builds a dropdown control with a floating list and runs the choice made in it. Create binds the
 * widgets into a view that the controller takes over, and Init hooks up the toggle button and the
 * outside-click closer. SetItems and ClearItems change Items and refill the rows; a row's Select
 * button and SelectItem both end in Choose, which updates the label, the mark and SelectedIndex.
 * Opening and closing share one keyed fade, and the section is hidden by the callback handed to
 * the closing fade.
 */
#include "stats/DropdownQuestionnaire.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Tween.h"
#include "ui/builder/Builder.h"
#include "ui/dropdowns/PanelBlocker.h"
#include "ui/theme/UiIcons.h"

#include <QFile>

namespace {
// Key shared by both fade directions: OnExpand and OnCollapse stop what runs under it first, so
// two fades don't write the section's alpha at once.
const char* kFade = "questionnaire-fade";

// An icon file that can't be opened gives empty bytes rather than an error.
QByteArray Chevron()
{
    QFile file(UiIcons::Path(QStringLiteral("chevron-down")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

void DropdownQuestionnaireItemView::Init(int listIndex, const QString& title, bool isLineEnabled)
{
    ListIndex = listIndex;
    if (_title) _title->SetText(title);
    if (_line) _line->setVisible(isLineEnabled);
}

void DropdownQuestionnaireItemView::SetSelection(bool value)
{
    if (_dot) _dot->setVisible(value);
}

DropdownQuestionnaire* DropdownQuestionnaireView::Create(QWidget* host, const QString& placeholder)
{
    using namespace Builder;
    DropdownQuestionnaireView v;
    Stack{Row{Text({}, TextStyles::Body()).Bind(v._label).Visible(false),
              Text(placeholder, TextStyles::BodyMuted()).Bind(v._placeholder), Spacer(),
              Picture().Svg(Chevron()).KeepAspect().FixedSize(IconSize::XS, IconSize::XS).Bind(v._arrow)}
              .Spacing(Space::S)
              .Margins(Insets::Tile),
          PushButton({}, ButtonStyles::Ghost()).Bind(v._toggleButton)}
        .Fill(host);
    // The list floats over the screen, so it lives on the window, not inside the control.
    auto* section = new QWidget(host->window());
    Card(SurfaceStyles::Menu(),
         {List<DropdownQuestionnaireItemView>(v._content,
                                              [](DropdownQuestionnaireItemView& row) {
                                                  return Column{
                                                      Row{Text({}, TextStyles::Body()).Bind(row._title), Spacer(),
                                                          Card(SurfaceStyles::Pill(), {}).FixedSize(IconSize::XS, IconSize::XS).Bind(row._dot),
                                                          PushButton(QStringLiteral("Preview"), ButtonStyles::Ghost())
                                                              .Bind(row._preview),
                                                          PushButton(QStringLiteral("Select"), ButtonStyles::Secondary())
                                                              .Bind(row.SelectButton)}
                                                          .Spacing(Space::S),
                                                      Divider(SurfaceStyles::RowRule()).FixedHeight(Sizes::Rule).Bind(row._line)};
                                              }),
          PushButton(QStringLiteral("Add questionnaire"), ButtonStyles::Ghost()).Bind(v._addQuestionnaire)})
        .Fill(section);
    section->hide();
    // Init finds the closer by looking it up on the section, so it must be attached before Init
    // first runs.
    Engine::AddComponent<DisableOnOutsideClick>(section);
    v._section = section;
    // The view is moved out here, so everything bound into v, the section included, has to be set
    // by now. Create doesn't call Init itself, and the toggle button gets its listener there.
    auto* dropdown = new DropdownQuestionnaire(std::move(v));
    Engine::AttachComponent(host, dropdown);
    return dropdown;
}

DropdownQuestionnaire::DropdownQuestionnaire(DropdownQuestionnaireView built) : view(std::move(built)) {}

void DropdownQuestionnaire::Init()
{
    // SetItems and OnExpand both call Init; without this guard each call would add another click
    // listener to the toggle button.
    if (isInitialized) return;
    isInitialized = true;
    if (view._section) _disableOnOutsideClick = Engine::GetComponent<DisableOnOutsideClick>(view._section);
    if (view._toggleButton) view._toggleButton->onClick.AddListener(this, [this] { OnExpand(); });
    // The closer passes in its own hide function, which travels through OnCollapse as the fade's
    // callback instead of being called at once, leaving the list visible while it fades.
    if (_disableOnOutsideClick)
        _disableOnOutsideClick->OnDeselectEvent =
            WhileAlive(this, [this](std::function<void()> hide) { OnCollapse(std::move(hide)); });
    // Starts transparent, because Fade begins at the current alpha and the first opening should
    // rise from 0.
    if (view._section) CanvasGroup::On(view._section)->SetAlpha(0);
}

void DropdownQuestionnaire::SetItems(const std::vector<DropdownSelectItem>& items)
{
    Init();
    // Appends to the items already held: two items followed by a call with three give five rows.
    // Call ClearItems first to replace the list.
    Items.insert(Items.end(), items.begin(), items.end());
    RefreshList();
}

void DropdownQuestionnaire::ClearItems()
{
    Items.clear();
    RefreshList();
}

void DropdownQuestionnaire::RefreshList()
{
    // _selected is a plain pointer into the rows, so it is dropped before they are refilled.
    // SelectedIndex and the label are left as they were.
    _selected = nullptr;
    const int count = int(Items.size());
    view._content.Fill(Items, [this, count](DropdownQuestionnaireItemView& row, const DropdownSelectItem& item, int i) {
        // The dividing line goes under a row that has another after it: with three items, rows 0
        // and 1 get one and row 2 doesn't.
        row.Init(item.ListIndex, item.Name, i + 1 < count);
        row.SetSelection(false);
        // A reused row would otherwise keep its earlier listener and run Choose once for every
        // fill.
        row.SelectButton->onClick.RemoveAllListeners();
        // The listener captures the row's position, not its ListIndex; Choose translates one into
        // the other.
        row.SelectButton->onClick.AddListener(this, [this, i] { Choose(i); });
    });
    if (view._section) view._section->adjustSize();
}

void DropdownQuestionnaire::Choose(int row)
{
    // Items is public and may have shrunk since the row's listener captured its position.
    if (row < 0 || row >= int(Items.size())) return;
    // This must come before the new mark is set, since it calls Unselect, which clears the mark
    // through _selected and resets that pointer.
    OnItemSelect(Items[std::size_t(row)].ListIndex, Items[std::size_t(row)].Name);
    _selected = view._content.At(row);
    if (_selected) _selected->SetSelection(true);
}

void DropdownQuestionnaire::SelectItem(int index)
{
    // Looks for the ListIndex, not the position: with items numbered 4 and 7, SelectItem(7) calls
    // Choose(1). The first match wins among duplicates.
    for (int i = 0; i < int(Items.size()); ++i)
        if (Items[std::size_t(i)].ListIndex == index) return Choose(i);
    SelectedIndex = -1;
}

void DropdownQuestionnaire::OnItemSelect(int index, const QString& name)
{
    OnCollapse([this] { HideSection(); });
    Unselect();
    SelectedIndex = index;
    if (view._label) {
        view._label->SetText(name);
        view._label->show();
    }
    if (view._placeholder) view._placeholder->hide();
}

void DropdownQuestionnaire::Unselect()
{
    if (_selected) _selected->SetSelection(false);
    _selected = nullptr;
}

void DropdownQuestionnaire::ClearSelection()
{
    if (view._label) view._label->hide();
    if (view._placeholder) view._placeholder->show();
    SelectedIndex = -1;
}

// Tests the section's own hidden flag, so a list still fading out counts as open until it is
// hidden.
bool DropdownQuestionnaire::IsOpen() const { return view._section && !view._section->isHidden(); }

void DropdownQuestionnaire::HideSection()
{
    if (_disableOnOutsideClick) _disableOnOutsideClick->Hide();
    else if (view._section) Engine::SetActive(view._section, false);
}

void DropdownQuestionnaire::OnExpand()
{
    Init();
    QWidget* section = view._section;
    auto* control = qobject_cast<QWidget*>(Host());
    if (!section) return;
    // The width is fixed before adjustSize so that the height suits it, and both are settled
    // before placement. Without a host widget the list opens where it last was.
    if (control) {
        section->setFixedWidth(control->width());
        section->adjustSize();
        PanelPlacement::PlaceBeside(section, control, PanelPlacement::OpensDownward(control), 2);
    }
    if (view._arrow) view._arrow->SetRotation(-90);
    Engine::SetActive(section, true);
    // The section shares the window with other child widgets, which could otherwise cover it.
    section->raise();
    Tween::Stop(this, kFade);
    Fade(1, {});
}

void DropdownQuestionnaire::OnCollapse(std::function<void()> callback)
{
    if (view._arrow) view._arrow->SetRotation(90);
    Tween::Stop(this, kFade);
    if (!IsActiveAndEnabled()) return;
    Fade(0, std::move(callback));
}

void DropdownQuestionnaire::Fade(float target, std::function<void()> callback)
{
    if (!view._section) return;
    // The guarded pointer turns null if the section is deleted during the fade, so the step does
    // nothing then.
    QPointer<QWidget> section = view._section;
    // Starting from the current alpha avoids a jump on reversal: a list reopened at 0.4 goes from
    // 0.4 to 1, still over the full _fadeDuration.
    Tween::Float(
        this, kFade, CanvasGroup::On(section)->Alpha(), target, _fadeDuration, true,
        [section](float a) {
            if (section) CanvasGroup::On(section)->SetAlpha(a);
        },
        std::move(callback));
}
