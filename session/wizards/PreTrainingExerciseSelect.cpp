/*
 * Builds and drives the controls of the choice step: a column of session modes above two figure
 * circles, and a column of dual tasks shown on demand. Create lays out the widgets, collects
 * pointers to them in a view struct and moves that into the controller it attaches to the root.
 * Init fills the mode rows and reports changes through onChoice; the receiver may answer by
 * filling or hiding the dual-task column, so those calls can run nested inside Init. Each refill
 * lets the radio group have no row on while rows are reset, then forbids that again.
 */
#include "session/wizards/PreTrainingExerciseSelect.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Palette.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"
#include "ui/toggles/RadioGroupFadeItem.h"

namespace {
constexpr int kFigure = IconSize::Portrait;  // the figure circles' diameter

// The mark a description's tooltip opens from.
Builder::Picture InfoMark()
{
    using namespace Builder;
    return Picture().FixedSize(IconSize::XS, IconSize::XS).With([](Image* mark) {
        mark->SetSvg(UiIcons::Path(QStringLiteral("alert")));
        mark->SetColor(Palette::TextMuted());
    });
}

// A row of a column: a radio whose own text stays empty; its "Label" and the tooltip's mark
// sit inside it, right of the radio's circle.
Builder::Item ChoiceRowItem(ChoiceRow& row, ToggleGroup* group, const QString& name)
{
    using namespace Builder;
    return Radio(QString())
        .Name(name)
        .Policy(QSizePolicy::Expanding, QSizePolicy::Preferred)
        .With([&row, group](Toggle* toggle) {
            Row{Space(Space::XL_XXL), Text(QString(), TextStyles::Body().WithWrap()).Name("Label").Stretch(1).Bind(row.label),
                InfoMark().Name("InfoHover").Bind(row.info)}
                .Spacing(Space::S)
                .Fill(toggle);
            // Has to follow the Row above, which is what creates the mark and binds row.info.
            row.infoHover = Engine::AddComponent<TooltipHoverItem>(row.info.data());
            toggle->SetGroup(group);
        })
        .Bind(row.toggle);
}

Builder::Item Figure(const QString& caption, QPointer<Label>& title, QPointer<QWidget>& on, QPointer<QWidget>& off,
                     QPointer<Label>& number)
{
    using namespace Builder;
    // Two circles of equal size lie on top of each other with the number above them;
    // SetTargetsSecondsEnabled shows one of the two. A radius of half the side makes the square a
    // circle.
    return Column{Text(caption, TextStyles::Label()).TextAlign(Qt::AlignHCenter).Bind(title),
                  Stack{Picture().Color(Palette::Accent()).Radius(kFigure / 2).FixedSize(kFigure, kFigure).Bind(on),
                        Picture().Color(Palette::Border()).Radius(kFigure / 2).FixedSize(kFigure, kFigure).Bind(off),
                        Text(QString(), TextStyles::HeroInitials()).TextAlign(Qt::AlignCenter).Align(Qt::AlignCenter).Bind(number)}
                      .Align(Qt::AlignHCenter)}
        .Spacing(Space::S);
}

void Tooltip(TooltipHoverItem* hover, QWidget* mark, const QString& text)
{
    // Text of spaces alone counts as empty, so the mark is hidden rather than opening a blank
    // tooltip.
    const bool shown = !text.trimmed().isEmpty();
    if (hover) hover->Text = shown ? text : QString();
    if (mark) mark->setVisible(shown);
}
}

PreTrainingExerciseSelect* PreTrainingExerciseSelectView::Create(QWidget* parent)
{
    using namespace Builder;
    PreTrainingExerciseSelectView v;
    // Each column is one radio group; its rows are made later, as the fills need them.
    auto* sessionGroup = new ToggleGroup();
    auto* dtGroup = new ToggleGroup();
    v._sessionGroup = sessionGroup;
    v._dtGroup = dtGroup;
    // The Bind calls write into v while Make builds the tree, so the widget pointers in v can be
    // used only after this statement.
    QWidget* root =
        Row{Column{Text(QStringLiteral("Your session"), TextStyles::SectionTitle()).Bind(v._sessionTitleSingle),
                   Text(QStringLiteral("Choose your session"), TextStyles::SectionTitle()).Bind(v._sessionTitleMultiple),
                   Row{Text(QString(), TextStyles::BodyStrong().WithWrap()).Name("SessionName").Stretch(1).Bind(v._sessionNameSingle),
                       InfoMark().Name("SessionInfoHover").Bind(v._sessionSingleInfo)}
                       .Spacing(Space::S),
                   List<ChoiceRow>(v._sessionRows,
                                   [sessionGroup](ChoiceRow& row) { return ChoiceRowItem(row, sessionGroup, "SessionRow"); })
                       .Spacing(Space::S)
                       .Name("SessionRows")
                       .Bind(v._sessionRadioGroup),
                   Row{Spacer(),
                       Figure(QStringLiteral("Targets"), v._targetsTitle, v._circleTargets, v._circleTargetsUnselected,
                              v._targetsNumber),
                       Space(Space::XL),
                       Figure(QStringLiteral("Seconds"), v._secondsTitle, v._circleSeconds, v._circleSecondsUnselected,
                              v._secondsNumber),
                       Spacer()},
                   Spacer()}
                .Spacing(Space::M)
                .Stretch(1),
            Divider(SurfaceStyles::Rule()).FixedWidth(Sizes::Rule).Bind(v._dtSeparator),
            Column{Text(QStringLiteral("Dual task"), TextStyles::SectionTitle()),
                   List<ChoiceRow>(v._dtRows, [dtGroup](ChoiceRow& row) { return ChoiceRowItem(row, dtGroup, "DualTaskRow"); })
                       .Spacing(Space::S)
                       .Name("DualTaskRows")
                       .Bind(v._dtRadioGroup),
                   Spacer()}
                .Spacing(Space::M)
                .Stretch(1)
                .Name("DualTaskColumn")
                .Bind(v._dtColumn)}
            .Spacing(Space::XL)
            .Name("PreTrainingExerciseSelect")
            .Make(parent);
    v.root = root;
    // The groups are created before the root exists, so they get their owner here. The row makers
    // keep raw pointers to them for later fills, so the groups must live as long as the rows.
    sessionGroup->setParent(root);
    dtGroup->setParent(root);
    v._sessionSingleInfoHover = Engine::AddComponent<TooltipHoverItem>(v._sessionSingleInfo.data());
    // Both columns get the same colours. The fades are stored back into v, so the loop has to run
    // before v is moved.
    for (auto [slot, container] : {std::pair{&v._sessionFade, v._sessionRadioGroup.data()}, {&v._dtFade, v._dtRadioGroup.data()}}) {
        auto* fade = Engine::AddComponent<RadioGroupFadeItem>(container);
        fade->_selectedColor = Palette::Accent();
        fade->_unselectedColor = Palette::Text();
        *slot = fade;
    }
    // The controller holds its view as a const member, so every pointer in it must be set by now.
    auto* select = new PreTrainingExerciseSelect(std::move(v));
    Engine::AttachComponent(root, select);
    return select;
}

PreTrainingExerciseSelect::PreTrainingExerciseSelect(PreTrainingExerciseSelectView built)
    : view(std::move(built)), _titleColorEnabled(Palette::Text()), _titleColorDisabled(Palette::TextMuted())
{}

void PreTrainingExerciseSelect::Init(const std::vector<PreTrainingVXeItem>& modes, const QString& selectedInstance,
                                     const std::optional<EADItem>& /*dualTaskPage*/, OnChoice onChoice)
{
    // The column stays hidden until a choice brings dual tasks; with a single mode that can happen
    // further down in this same call.
    HideDualTaskColumn();
    const int count = int(modes.size());
    // No modes: the single title stands alone, the circles stay grey and nothing is reported. One
    // mode: its name is shown without a radio. Two or more: the rows are shown.
    view._sessionTitleSingle->setVisible(count < 2);
    view._sessionTitleMultiple->setVisible(count > 1);
    view._sessionNameSingle->setVisible(count == 1);
    view._sessionSingleInfo->setVisible(false);
    view._sessionRadioGroup->setVisible(count > 1);
    if (count == 1) {
        const PreTrainingVXeItem& mode = modes.front();
        view._sessionNameSingle->SetText(mode.Name);
        SetTargetsSecondsEnabled(true, mode.Targets, mode.Seconds);
        Tooltip(view._sessionSingleInfoHover, view._sessionSingleInfo, mode.Description);
        // Empties the rows of an earlier fill, so that Selectables does not list them.
        view._sessionRows.Fill(std::vector<PreTrainingVXeItem>(), [](ChoiceRow&, const PreTrainingVXeItem&) {});
        // There is no radio to click, so the only mode is reported as chosen at once, before Init
        // returns.
        if (onChoice) onChoice(0, true);
    } else {
        SetTargetsSecondsEnabled(false);
        // Rows are made afresh for each choice; a row left on from a fill before goes off quietly.
        if (view._sessionGroup) view._sessionGroup->SetAllowSwitchOff(true);
        view._sessionRows.Fill(modes, [this, onChoice](ChoiceRow& row, const PreTrainingVXeItem& mode, int i) {
            row.label->SetText(mode.Name);
            Tooltip(row.infoHover, row.info, mode.Description);
            // Reset without notifying, so that preparing a row is not reported as a choice.
            row.toggle->SetIsOnWithoutNotify(false);
            // Removing the old listeners first keeps a row that is filled again from reporting
            // twice.
            row.toggle->onValueChanged.RemoveAllListeners();
            // The index, targets and seconds are copied into the listener, because it runs long
            // after the reference to the caller's list has ended.
            row.toggle->onValueChanged.AddListener(this, [this, onChoice, i, targets = mode.Targets,
                                                         seconds = mode.Seconds](bool isOn) {
                SetTargetsSecondsEnabled(isOn, targets, seconds);
                if (onChoice) onChoice(i, isOn);
            });
        });
        if (view._sessionGroup) {
            // The rows are cleared while the group still allows none to be on. From the next line
            // on, a user can change the choice but not drop it.
            view._sessionGroup->SetAllTogglesOff(true);
            view._sessionGroup->SetAllowSwitchOff(false);
        }
        // The listeners are in place by now, so turning the remembered row on reports it through
        // onChoice. If no mode has this instance, nothing is chosen and the user has to pick.
        if (!selectedInstance.isEmpty()) {
            for (int i = 0; i < count; ++i) {
                if (modes[std::size_t(i)].Instance != selectedInstance) continue;
                if (ChoiceRow* row = view._sessionRows.At(i)) row->toggle->SetIsOn(true);  // as a user's choice
                break;
            }
        }
    }
    if (view._sessionFade) view._sessionFade->Init();
}

void PreTrainingExerciseSelect::SetTargetsSecondsEnabled(bool enabled, int targets, float seconds)
{
    view._circleTargets->setVisible(enabled);
    view._circleSeconds->setVisible(enabled);
    view._circleTargetsUnselected->setVisible(!enabled);
    view._circleSecondsUnselected->setVisible(!enabled);
    const QColor title = enabled ? _titleColorEnabled : _titleColorDisabled;
    view._targetsTitle->SetColor(title);
    view._secondsTitle->SetColor(title);
    view._targetsNumber->setVisible(enabled);
    view._secondsNumber->setVisible(enabled);
    // The numbers are hidden when disabled, so their old text can stay until the next choice
    // overwrites it.
    if (!enabled) return;
    view._targetsNumber->SetText(QString::number(targets));
    // The default number format drops trailing zeros: 30 shows as "30" and 22.5 as "22.5".
    view._secondsNumber->SetText(QString::number(double(seconds)));
}

void PreTrainingExerciseSelect::HideDualTaskColumn()
{
    view._dtColumn->setVisible(false);
    view._dtSeparator->setVisible(false);
}

void PreTrainingExerciseSelect::PopulateDualTaskItems(const std::vector<DTItem>& options, OnRow onRow, int selectedIndex)
{
    // Without options a lone "None" row would offer no choice, so the whole column is hidden and
    // no row is reported.
    if (options.empty()) {
        HideDualTaskColumn();
        return;
    }
    // "None" takes row 0 and moves each option down by one: two options make rows 0 to 2, with the
    // first option at row 1. OnDualTaskRow takes this shift off again.
    std::vector<DTItem> rows{{NoneText, NoneDescription}};
    rows.insert(rows.end(), options.begin(), options.end());
    // Needed while the fill turns rows off; a group that insists on one row being on would stand
    // in the way.
    if (view._dtGroup) view._dtGroup->SetAllowSwitchOff(true);
    view._dtRows.Fill(rows, [this, onRow](ChoiceRow& row, const DTItem& item, int i) {
        row.label->SetText(item.Text);
        Tooltip(row.infoHover, row.info, item.Desc);
        row.toggle->SetIsOnWithoutNotify(false);
        row.toggle->onValueChanged.RemoveAllListeners();
        // The flag is ignored, so a row is reported when it goes off as well as on. The receiver
        // keeps whichever report comes last.
        row.toggle->onValueChanged.AddListener(this, [onRow, i](bool) {
            if (onRow) onRow(i);
        });
    });
    if (view._dtGroup) view._dtGroup->SetAllowSwitchOff(false);
    // A remembered row the options no longer hold (another mode's dual tasks) falls back to
    // "None", so no option text of another questionnaire is kept for the run.
    ChoiceRow* chosen = view._dtRows.At(selectedIndex);
    // With two options the rows are 0 to 2, so a remembered 3 ends up at row 0.
    if (!chosen) chosen = view._dtRows.At(0);
    // Every row was reset to off above, so this is a real change and notifies. That is how the
    // receiver gets the row in force, even when it is "None".
    if (chosen) chosen->toggle->SetIsOn(true);
    view._dtColumn->setVisible(true);
    view._dtSeparator->setVisible(true);
    if (view._dtFade) view._dtFade->Init();
}

std::vector<Selectable*> PreTrainingExerciseSelect::Selectables() const
{
    // Built anew on each call, so a caller that keeps the list has to ask again after a fill, as
    // RefreshTabOrder does on a choice.
    std::vector<Selectable*> list;
    for (const ListRows<ChoiceRow>* rows : {&view._sessionRows, &view._dtRows})
        for (int i = 0; i < rows->Count(); ++i)
            if (ChoiceRow* row = rows->At(i)) list.push_back(row->toggle);
    return list;
}
