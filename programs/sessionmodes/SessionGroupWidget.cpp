/*
 * Shows one session group as a card: a header with its session range and option titles, and a body
 * with the options and the Delete and Submit buttons. The options live in _items, and each change
 * to them ends in RenderItems, which rebuilds the list and the header from that vector. Clicks are
 * passed to the callbacks given to Init, with this widget as the argument, so the owner decides
 * what submitting, expanding or deleting means. Folding is done by one of three clips, picked by
 * the number of options.
 */
#include "programs/sessionmodes/SessionGroupWidget.h"

#include "programs/sessionmodes/SessionModeRules.h"
#include "ui/builder/Builder.h"
#include "ui/visuals/PlayUIAnimation.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Animator.h"

namespace ProgramManager {

namespace {
using namespace Builder;

// The body folds away; a fuller group takes a little longer.
AnimationClip CollapseClip(int n, QWidget* body)
{
    // For n of 1, 2 and 3 this gives 0.15, 0.2 and 0.25 seconds.
    const double length = 0.1 + 0.05 * n;
    AnimationClip clip;
    clip.name = QStringLiteral("CollapseSessionGroup%1").arg(n);
    clip.length = length;
    clip.tracks.push_back(AnimationTrack::Alpha(body, {{0, 1}, {length, 0}}));
    AnimationTrack shown;
    // Keeps the body in the layout until the fade is done and drops it in the last 0.1 ms. Hiding
    // it earlier would cut the fade short; not hiding it would leave an empty gap in the card.
    shown.keys = {{0, 1}, {length - 1e-4, 1}, {length, 0}};
    shown.apply = [body = QPointer<QWidget>(body)](float value) {
        if (body) body->setVisible(value > 0.5f);
    };
    clip.tracks.push_back(std::move(shown));
    return clip;
}
}  // namespace

SessionGroupWidget* SessionGroupWidgetView::Create(QWidget* parent)
{
    SessionGroupWidgetView v;
    auto* root = new QWidget(parent);
    v.root = root;
    Card(SurfaceStyles::Panel(),
         {Row{Column{Text({}, TextStyles::SectionTitle()).Name("SessionsTitle").Bind(v.SessionsTitle),
                     Text({}, TextStyles::Small().WithWrap()).Name("HeaderTitle").Bind(v.HeaderTitle)}
                  .Spacing(Space::XXS)
                  .Stretch(1),
              Row{Text(QStringLiteral("SESSIONS"), TextStyles::CaptionStrong()),
                  Field(Styles::Field()).Name("SessionsCountInput").FixedWidth(Sizes::NumberInput).Bind(v.SessionsCountInput)}
                  .Spacing(Space::S)
                  .Bind(v.CountHolder),
              PushButton(QStringLiteral("Change"), ButtonStyles::Ghost()).Name("ButtonCollapseGroup").Bind(v.ButtonCollapseGroup),
              PushButton(QStringLiteral("Remove group"), ButtonStyles::Ghost())
                  .Name("ButtonRemoveGroup")
                  .Bind(v.ButtonRemoveGroup)}
              .Spacing(Space::S),
          Column{Custom<ActionButtonList>([](QWidget* p) { return new ActionButtonList(p, true); }).Bind(v.ButtonList),
                 Row{PushButton(QStringLiteral("Delete"), ButtonStyles::Danger()).Name("DeleteButton").Bind(v.DeleteButton),
                     Spacer(),
                     PushButton(QStringLiteral("Submit"), ButtonStyles::Primary()).Name("SubmitButton").Bind(v.SubmitButton)}
                     .Spacing(Space::S)}
              .Spacing(Space::S)
              .Margins(Insets::None)
              .Name("SessionGroupBody")
              .Bind(v.Body)})
        .Margins(Insets::Card)
        .Spacing(Space::M)
        .Fill(root);
    auto* animator = Engine::AddComponent<Animator>(root);
    animator->SetIgnoreTimeScale(true);
    // The member CollapseClip() names one of these three, so the range here and the numbers it
    // picks must stay in step.
    for (int n = 1; n <= 3; ++n) animator->AddClip(CollapseClip(n, v.Body));
    v.anim = Engine::AddComponent<PlayUIAnimation>(root);
    return Engine::AddComponent<SessionGroupWidget>(root, std::move(v));
}

SessionGroupWidget::SessionGroupWidget(SessionGroupWidgetView built) : view(std::move(built))
{
    view.HeaderTitle->SetRichText(false);  // modes' titles are the users' own texts
}

ActionButtonItem SessionGroupWidget::ItemOf(const GetOrgProgramsResponseVXe& mode)
{
    // The figures are strings in the record and are joined as they come, without being parsed or
    // rounded.
    return {mode.Instance, mode.sTitle, mode.iTargets + " Targets | " + mode.fTrialDuration + " Seconds"};
}

void SessionGroupWidget::Awake()
{
    view.SessionsCountInput->onEndEdit.RemoveAllListeners();
    view.SessionsCountInput->onEndEdit.AddListener(this, [this](const QString& value) { OnEditSessionsCount(value); });
    RenderItems();
}

void SessionGroupWidget::Init(Notify onDeleteSessionGroup, Notify onSubmitSessionGroup, Notify onExpandSessionGroup,
                              Notify onDeleteSessionTypeNotify, int start, int count, bool expandable, bool expanded)
{
    // Replaced even when empty, unlike the delete and submit listeners below.
    onDeleteSessionType = std::move(onDeleteSessionTypeNotify);
    if (onDeleteSessionGroup) {
        // The header's and the body's button do the same, so a group can be removed folded or
        // open.
        for (Button* button : {view.DeleteButton.data(), view.ButtonRemoveGroup.data()}) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, [this, onDeleteSessionGroup] { onDeleteSessionGroup(this); });
        }
    }
    if (onSubmitSessionGroup) {
        view.SubmitButton->onClick.RemoveAllListeners();
        view.SubmitButton->onClick.AddListener(this, [this, onSubmitSessionGroup] { onSubmitSessionGroup(this); });
    }
    SetSessionsCount(start, count);
    SetExpanded(expanded);
    view.CountHolder->setVisible(expandable);
    view.ButtonCollapseGroup->setVisible(expandable);
    view.ButtonRemoveGroup->setVisible(expandable);
    // Without the Change button a group could not be opened by the user, so it is folded whatever
    // expanded said.
    if (!expandable) SetExpanded(false);
    // Cleared in either case: with an empty onExpandSessionGroup the button does nothing.
    view.ButtonCollapseGroup->onClick.RemoveAllListeners();
    if (onExpandSessionGroup)
        view.ButtonCollapseGroup->onClick.AddListener(this, [this, onExpandSessionGroup] { onExpandSessionGroup(this); });
    RenderItems();
}

bool SessionGroupWidget::AddItem(const ActionButtonItem& item)
{
    // The limit is the only check: the same mode may be added twice and then counts as two
    // options.
    if (int(_items.size()) >= MaxOptions) return false;
    _items.push_back(item);
    RenderItems();
    SetSubmitButtonEnabled(!_items.empty());
    return true;
}

void SessionGroupWidget::RemoveActionButton(const ActionButtonItem& item, int /*idx*/)
{
    // Found by its contents, not by the row index. Of two equal options the first goes, which
    // leaves the same result.
    const auto same = [&item](const ActionButtonItem& o) {
        return o.Instance == item.Instance && o.Text == item.Text && o.Description == item.Description;
    };
    if (const auto it = std::find_if(_items.begin(), _items.end(), same); it != _items.end()) _items.erase(it);
    RenderItems();
    SetSubmitButtonEnabled(!_items.empty());
    // Told last, so that the owner's rule for the delete buttons sees the group without the
    // option.
    if (onDeleteSessionType) onDeleteSessionType(this);
}

void SessionGroupWidget::ClearItems()
{
    _items.clear();
    RenderItems();
    SetSubmitButtonEnabled(false);
}

void SessionGroupWidget::RefreshItems(const std::vector<GetOrgProgramsResponseVXe>& modes)
{
    // Matched by Instance, the part that stays the same when a mode is renamed. An option without
    // a match keeps its old text.
    for (ActionButtonItem& item : _items)
        for (const GetOrgProgramsResponseVXe& mode : modes)
            if (mode.Instance == item.Instance) {
                item = ItemOf(mode);
                break;
            }
    RenderItems();
}

void SessionGroupWidget::RenderItems()
{
    view.ButtonList->SetItems(
        _items, [this](const ActionButtonItem& item, int idx) { RemoveActionButton(item, idx); }, {},
        QStringLiteral("OPTION "), int(_items.size()) >= MaxOptions);
    QStringList titles;
    for (const ActionButtonItem& item : _items) titles << item.Text;
    view.HeaderTitle->SetText(titles.join(QStringLiteral(" \u2022 ")));
}

void SessionGroupWidget::SetSessionsCount(int start, int count)
{
    sessionsStart = start;
    sessionsCount = count;
    // Set without notifying, as OnEditSessionsCount, the field's listener, itself calls this
    // method.
    view.SessionsCountInput->SetTextWithoutNotify(QString::number(count));
    // The start counts from 0 and the title from 1: start 3 with count 3 reads "Session 4 - 6",
    // start 2 with count 1 reads "Session 3".
    QString title = "Session " + QString::number(start + 1);
    if (count >= 2) title += " - " + QString::number(start + count);
    view.SessionsTitle->SetText(title);
}

int SessionGroupWidget::GetSessionsCount() const
{
    // Reads the field and not sessionsCount, so it returns what the user sees there.
    return SessionModeRules::WholeNumber(view.SessionsCountInput->Text()).value_or(1);
}

void SessionGroupWidget::OnEditSessionsCount(const QString& value)
{
    // Text that is not a whole number brings back the last count. Only this group's title changes;
    // the ranges of later groups follow when the manager reassigns them.
    SetSessionsCount(sessionsStart, SessionModeRules::WholeNumber(value).value_or(sessionsCount));
}

QString SessionGroupWidget::CollapseClip() const
{
    // No option picks clip 1, one option clip 2, two or three options clip 3, so a group with one
    // option folds in 0.2 s.
    const int n = _items.empty() ? 1 : _items.size() == 1 ? 2 : 3;
    return QStringLiteral("CollapseSessionGroup%1").arg(n);
}

void SessionGroupWidget::SetExpanded(bool expanded)
{
    // Jumps to an end of the clip without playing it: 0 is the open body, 1 the folded one. The
    // clips share these end states, so the number of options does not matter here.
    if (auto* animator = Engine::GetComponent<Animator>(view.root.data())) animator->Sample(CollapseClip(), expanded ? 0 : 1);
}

void SessionGroupWidget::PlayCollapseAnim(bool collapsed) { view.anim->PlayAnim(CollapseClip(), collapsed); }

// isHidden looks at the body's own flag, while isVisible would also be false when just a parent is
// hidden. During the fold this stays false until the clip's last moment.
bool SessionGroupWidget::IsCollapsed() const { return view.Body->isHidden(); }

void SessionGroupWidget::SetButtonsEnabled(bool enabled)
{
    SetDeleteButtonEnabled(enabled);
    SetSubmitButtonEnabled(enabled);
}

void SessionGroupWidget::SetDeleteButtonEnabled(bool enabled)
{
    view.DeleteButton->SetInteractable(enabled);
    view.ButtonRemoveGroup->SetInteractable(enabled);
}

void SessionGroupWidget::SetSubmitButtonEnabled(bool enabled) { view.SubmitButton->SetInteractable(enabled); }

}  // namespace ProgramManager
