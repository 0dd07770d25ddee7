/*
 * Builds the three-page assessment card, its navigation row and the explainer video, and returns
 * the AssessmentManager that runs them. The builder tree is first described with slots to bind,
 * and Fill then creates the widgets under root, so code that needs a real widget comes after Fill.
 * The timeline items are bound straight into Sequence entries, which are then given to an
 * AssessmentSequence on the explainer page. The view is moved into the manager near the end, and
 * the sequence gets its pointer back to the manager last.
 */
#include "session/assessment/AssessmentManager.h"

#include "core/media/VideoPlayerView.h"
#include "engine/core/EngineObject.h"
#include "session/assessment/AssessmentSequence.h"
#include "ui/builder/Builder.h"
#include "ui/popups/ParentFill.h"
#include "ui/theme/SessionMetrics.h"
#include "ui/theme/SessionPalette.h"
#include "ui/theme/UiIcons.h"

namespace Vexora::Assessment {
namespace {
using namespace Builder;

// A border-coloured track with an accent bar of the same size over it; only the bar is bound,
// since it is the part that changes. A radius of half the height makes the ends round.
Item Meter(QPointer<Image>& slot)
{
    return Stack{Picture().Color(Palette::Border()).Radius(Sizes::MeterHeight / 2).FixedHeight(Sizes::MeterHeight),
                 Picture().Color(Palette::Accent()).Radius(Sizes::MeterHeight / 2).FixedHeight(Sizes::MeterHeight).Bind(slot)};
}

// The meter is optional: a null pointer leaves the bar out, as the Speed figure does. The value
// label is bound through a reference, so the caller's slot must outlive the building.
Item Figure(const QString& caption, const QString& unit, QPointer<Label>& value, QPointer<Image>* meter)
{
    std::vector<Item> items{Text(caption.toUpper(), TextStyles::CaptionStrong()),
                            Row{Text(QStringLiteral("0"), TextStyles::Display()).Bind(value),
                                Text(unit, TextStyles::Small()).Align(Qt::AlignBottom), Spacer()}
                                .Spacing(Space::XS)};
    if (meter) items.push_back(Meter(*meter));
    // Takes up the spare height, so a card without a meter still keeps its content at the top.
    items.push_back(Spacer());
    return Card(SurfaceStyles::Panel(), std::move(items)).Margins(Insets::Tile).Spacing(Space::S).Stretch(1);
}

// Binds into the caller's Sequence by reference, so that entry must stay at the same address until
// Fill has run.
Item TimelineItem(const QString& text, Sequence& item)
{
    return Column{Picture().Radius(Sizes::CapsuleHeight / 2).FixedHeight(Sizes::CapsuleHeight).Bind(item.Capsule),
                  Text(text, TextStyles::BodyStrong()).TextAlign(Qt::AlignHCenter).Bind(item.Label),
                  Picture().FixedSize(Sizes::TimelineArrow, Sizes::TimelineArrow).Align(Qt::AlignHCenter).Bind(item.Arrow)}
        .Spacing(Space::XS)
        .Stretch(1);
}
}

AssessmentManager* AssessmentView::Create(QWidget* overlay, QWidget* popupLayer, RecordedDataManager* recorder)
{
    AssessmentView v;
    // As a child of overlay, root is deleted along with it under Qt's parent ownership.
    auto* root = new QWidget(overlay);
    root->setObjectName(QStringLiteral("AssessmentManager"));
    ParentFill::Apply(root);
    v.root = root;

    // Sized in advance because the tree below binds to its elements; growing the vector later
    // could move them and leave those bindings pointing at freed memory.
    std::vector<Sequence> timeline(3);
    QPointer<QWidget> results, explainer, program, videoHost;
    QPointer<Image> videoOverlay;
    // The three pages lie in one Stack and share the same area, so the card keeps its layout
    // whichever page is shown. The row for the step circles is left empty here and is only bound
    // and named.
    Column{
        Spacer(),
        Card(SurfaceStyles::Card(),
             {Row{Text(QString(), TextStyles::Heading()).Stretch(1).Bind(v._title),
                  PushButton(QStringLiteral("Export"), ButtonStyles::Secondary()).Name("AssessmentExport").Bind(v._exportData),
                  PushButton(QStringLiteral("Close"), ButtonStyles::Ghost()).Name("AssessmentClose").Bind(v._close)}
                  .Spacing(Space::S),
              Stack{
                  Column{Text(QStringLiteral("Here is where your assessment puts you today."), TextStyles::BodyMuted().WithWrap()),
                         Row{Figure(QStringLiteral("Targets"), QStringLiteral("of 4"), v._targetsText, &v._targetsMeter),
                             Figure(QStringLiteral("Duration"), QStringLiteral("seconds"), v._durationText, &v._durationMeter),
                             Figure(QStringLiteral("Speed"), QString(), v._speedText, nullptr)}
                             .Spacing(Space::M),
                         Spacer()}
                      .Spacing(Space::M)
                      .Bind(results),
                  Column{Text(QStringLiteral("The video shows the three parts of each trial: which balls are your targets, "
                                             "how long they move and how fast."),
                              TextStyles::BodyMuted().WithWrap()),
                         Stack{Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                                   .MinimumHeight(Sizes::AssessmentVideo)
                                   .Bind(videoHost),
                               Picture().Color(Palette::Text()).Bind(videoOverlay)}
                             .Stretch(1),
                         Card(SurfaceStyles::Hero(),
                              {Row{TimelineItem(QStringLiteral("Targets"), timeline[0]),
                                   TimelineItem(QStringLiteral("Duration"), timeline[1]),
                                   TimelineItem(QStringLiteral("Speed"), timeline[2])}
                                   .Spacing(Space::M)})
                             .Margins(Insets::Chip)}
                      .Spacing(Space::S)
                      .Bind(explainer),
                  Column{Text(QString(), TextStyles::Body().WithWrap()).Bind(v._programReadyDescription),
                         Text(QString(), TextStyles::BodyStrong().WithWrap()).Bind(v._programListHeading),
                         Text(QStringLiteral("\u2022 focus on several things at once"), TextStyles::Body()),
                         Text(QStringLiteral("\u2022 awareness of what moves around you"), TextStyles::Body()),
                         Text(QStringLiteral("\u2022 speed of taking in what you see"), TextStyles::Body()),
                         Spacer(),
                         PushButton(QString(), ButtonStyles::Primary()).Name("AssessmentContinue").Align(Qt::AlignHCenter).Bind(v._continue)}
                      .Spacing(Space::S)
                      .Bind(program)}
                  .MinimumHeight(Sizes::AssessmentPage)
                  .Bind(v._canvasGroup),
              Row{PushButton(QStringLiteral("Previous"), ButtonStyles::Secondary()).Name("AssessmentPrevious").Bind(v._previousPageButton),
                  Spacer(),
                  Row{}.Spacing(Space::S).Name("AssessmentSteps").Bind(v._stepCircleContainer),
                  Spacer(),
                  PushButton(QStringLiteral("Next"), ButtonStyles::Primary()).Name("AssessmentNext").Bind(v._nextPageButton)},
              Text(QStringLiteral("Saving your session\u2026"), TextStyles::Caption()).Visible(false).Bind(v._loadingIcon)})
            .Margins(Insets::Hero)
            .Spacing(Space::L)
            .FixedWidth(Sizes::AssessmentWidth)
            .Align(Qt::AlignHCenter),
        Spacer()}
        .Fill(root);

    // The page pointers are copied here, so this must follow Fill, before which they are null.
    // Each title is paired with its page, in the order results, explainer, program.
    v._pages = {{QStringLiteral("Your Assessment Results"), results},
                {QStringLiteral("How the Exercise Works"), explainer},
                {QStringLiteral("Your Training Program"), program}};
    // The circles stay centred when the first or last page hides its button.
    for (Button* button : {v._previousPageButton.data(), v._nextPageButton.data()}) {
        // sizePolicy() returns a copy, so the changed policy has to be set back on the button.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    for (Image* meter : {v._targetsMeter.data(), v._durationMeter.data()})
        if (meter) meter->SetFill(Image::FillMethod::Horizontal, 0.1f);
    // The player is built inside videoHost, which comes before the overlay picture in its Stack,
    // so the overlay can cover it.
    VideoPlayerView player = BuildVideoPlayer(videoHost);
    auto* sequence = Engine::AddComponent<AssessmentSequence>(explainer);
    // Gives starts of 0, 4 and 9 seconds: Targets is highlighted from 0 to 4, Duration from 4 to 9
    // and Speed from 9 to the end of the video. They must ascend, because each item ends where the
    // next one starts, and they have to fit what the video shows at those moments.
    for (std::size_t i = 0; i < timeline.size(); ++i) timeline[i].Time = i == 0 ? 0 : i == 1 ? 4 : 9;
    // This copies the entries, so times and widgets must be in place by now; a later change to a
    // Time in the local vector would not reach the component.
    sequence->_sequences = timeline;
    sequence->_video = player.video;
    sequence->_videoOverlay = videoOverlay;
    // The overlay stays over the player even when faded out, so it must not catch the pointer.
    if (videoOverlay) videoOverlay->SetRaycastTarget(false);
    // The local entries and the component's copies point to the same images, so setting the icon
    // through either one is enough.
    for (const Sequence& item : timeline)
        if (item.Arrow) item.Arrow->SetSvg(UiIcons::Path(QStringLiteral("chevron-down")));
    // Has to be stored before v is moved into the manager below.
    v._assessmentSequence = sequence;

    root->setVisible(false);
    // v is given up here and must not be read afterwards, which is why the next line uses the
    // local sequence pointer.
    auto* manager = Engine::AddComponent<AssessmentManager>(root, std::move(v), recorder, popupLayer);
    // The manager exists only from this point. Play reads the cached video address through this
    // pointer; without it only SequenceVideoUrl is left, which Create does not set.
    sequence->_assessment = manager;
    return manager;
}
}
