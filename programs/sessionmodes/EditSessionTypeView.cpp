/*
 * Builds the popup's widgets and the clips that change its pages and fade its rows. The builder
 * expression binds the view's pointers by the time Make returns, so whatever reads them (finishing
 * the fields, the page clips, the row players) has to come after it. The filled view then moves
 * into the EditSessionType component on the frame's root, which keeps it as its const view.
 */
#include "programs/sessionmodes/EditSessionTypeView.h"

#include "programs/sessionmodes/EditSessionType.h"
#include "ui/builder/Popup.h"
#include "ui/visuals/PlayUIAnimation.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Animator.h"

#include <QLayout>

namespace ProgramManager {

namespace {
using namespace Builder;

constexpr double kPageSeconds = 0.24;
constexpr double kRowSeconds = 0.18;

// The page change: the first page fades out, then the second fades in; only one of them
// shows at a time, and the one coming in slides into place from the right. The others' clip
// also keeps the advanced parts of page 2 away.
AnimationClip PageClip(const QString& name, QWidget* page1, QWidget* page2, std::vector<QWidget*> hidden)
{
    // Half of 0.24 s: page 1 fades during the first 0.12 s and page 2 during the second, so the
    // two fades do not overlap.
    const double half = kPageSeconds / 2;
    AnimationClip clip;
    clip.name = name;
    clip.length = kPageSeconds;
    clip.tracks.push_back(AnimationTrack::Alpha(page1, {{0, 1}, {half, 0}}));
    clip.tracks.push_back(AnimationTrack::Alpha(page2, {{half, 0}, {kPageSeconds, 1}}));
    AnimationTrack swap;
    // A step, not a fade: the value stays 0 up to 0.12 s and is 1 a tenth of a millisecond later,
    // so the 0.5 test swaps the pages while both are transparent. Alpha alone would leave the
    // faded page taking up room in the popup.
    swap.keys = {{0, 0}, {half, 0}, {half + 1e-4, 1}, {kPageSeconds, 1}};
    swap.apply = [page1 = QPointer<QWidget>(page1), page2 = QPointer<QWidget>(page2), hidden](float second) {
        if (page1) page1->setVisible(second < 0.5f);
        if (page2) page2->setVisible(second >= 0.5f);
        for (QWidget* widget : hidden) widget->setVisible(false);
    };
    clip.tracks.push_back(std::move(swap));
    // The slide: the page's left inset, wide while it is faint, none once it is shown.
    const auto slide = [](QWidget* page, std::vector<Keyframe> keys) {
        AnimationTrack track;
        track.keys = std::move(keys);
        // The slide goes through the page's own layout margin, since a position set on the widget
        // itself would be undone by the next pass of the layout that holds it.
        track.apply = [page = QPointer<QWidget>(page)](float inset) {
            if (page && page->layout()) page->layout()->setContentsMargins(int(inset), 0, 0, 0);
        };
        return track;
    };
    clip.tracks.push_back(slide(page1, {{0, 0}, {half, float(Space::XL)}}));
    clip.tracks.push_back(slide(page2, {{half, float(Space::XL)}, {kPageSeconds, 0}}));
    return clip;
}

// A row of an advanced value fades away as the default values are chosen.
PlayUIAnimation* RowPlayer(QWidget* row)
{
    // Each row gets an Animator of its own, so the three clips can share one name.
    auto* animator = Engine::AddComponent<Animator>(row);
    AnimationClip clip;
    clip.name = QStringLiteral("EditSessionToggleAdvancedParams");
    clip.length = kRowSeconds;
    clip.tracks.push_back(AnimationTrack::Alpha(row, {{0, 1}, {kRowSeconds, 0}}));
    animator->AddClip(std::move(clip));
    animator->SetIgnoreTimeScale(true);
    return Engine::AddComponent<PlayUIAnimation>(row);
}
}  // namespace

EditSessionType* EditSessionTypeView::Create(QWidget* popupLayer)
{
    EditSessionTypeView v;
    v.frame =
        Popup({},
              {Text(QStringLiteral("New Session"), TextStyles::PopupTitle()).Name("EditSessionTitle").Bind(v.Title),
               Text({}, TextStyles::Small()).Name("EditSessionTrials").Bind(v.TrialsCount),
               Column{SessionModeFieldsView::Page1(v.fields)}.Margins(Insets::None).Name("EditSessionPage1").Bind(v.Page1),
               Column{SessionModeFieldsView::Page2(v.fields)}
                   .Margins(Insets::None)
                   .Name("EditSessionPage2")
                   .Visible(false)
                   .Bind(v.Page2)},
              {PushButton(QStringLiteral("CLOSE"), ButtonStyles::Secondary()).Name("EditSessionClose").Bind(v.CloseButton),
               PushButton(QStringLiteral("BACK"), ButtonStyles::Ghost())
                   .Name("EditSessionBack")
                   .Visible(false)
                   .Bind(v.BackButton),
               Spacer(),
               Text(QStringLiteral("Saving\u2026"), TextStyles::BodyMuted()).Visible(false).Bind(v.LoaderBase),
               Text(QStringLiteral("Saving\u2026"), TextStyles::BodyMuted()).Visible(false).Bind(v.LoaderAdvanced),
               PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name("EditSessionNext").Submits().Bind(v.NextButton),
               PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary())
                   .Name("EditSessionSave")
                   .Visible(false)
                   .Bind(v.SaveButton)})
            .Name(QStringLiteral("EditSessionType"))
            .Width(PopupWidth::L)
            .Make(popupLayer);
    v.fields.Finish();
    auto* pages = Engine::AddComponent<Animator>(v.frame.card.data());
    pages->SetIgnoreTimeScale(true);
    pages->AddClip(PageClip(QStringLiteral("EditSessionAdvancedParams"), v.Page1, v.Page2, {}));
    // Differs from the clip above only in its hidden list: the choice and the rows are hidden
    // again each time the swap track is applied, right after page 2 may have been shown.
    pages->AddClip(PageClip(QStringLiteral("EditSessionAdvancedParamsNonAdvanced"), v.Page1, v.Page2,
                            {v.fields.AdvancedChoice, v.fields.AdvancedRows}));
    // In this member function the plain name means the view's field, so the type needs the leading
    // colons.
    v.PlayUIAnimation = Engine::AddComponent<::PlayUIAnimation>(v.frame.card.data());
    // Entry i plays row i, so AdvancedRow must have at least as many entries as RowAnimations,
    // which has three.
    for (std::size_t i = 0; i < v.RowAnimations.size(); ++i) v.RowAnimations[i] = RowPlayer(v.fields.AdvancedRow[i]);
    // Read out first, because v is given away in the next statement.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<EditSessionType>(root, std::move(v));
}

}  // namespace ProgramManager
