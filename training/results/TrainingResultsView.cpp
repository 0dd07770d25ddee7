/*
 * Builds the results step's widget tree into a host and creates the controller that drives it.
 * Create lays out the two cards and the badge row, then fills the milestone row into a placeholder
 * made by the first tree, so the order of the two builds matters. While building, each Bind call
 * puts a widget into a field of a local view, which is then moved into a TrainingResults. The
 * texts and figures set here are placeholders until that controller's Init and the reply replace
 * them.
 */
#include "training/results/TrainingResultsView.h"

#include "engine/core/EngineObject.h"
#include "training/results/TrainingResults.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"

namespace {
// Describes one badge and binds it to the caller's slot. The slot is taken by reference so that
// the created widget ends up in the caller's array; the equal stretch gives the badges equal
// shares of the row.
Builder::Custom<AchievementBoxSmall> Badge(QPointer<AchievementBoxSmall>& slot)
{
    return Builder::Custom<AchievementBoxSmall>([](QWidget* parent) { return new AchievementBoxSmall(parent); })
        .Stretch(1)
        .Bind(slot);
}
}

// The host must exist beforehand, as it receives both the layout and the controller. The returned
// controller is the one attached to it, and its Init still has to be called to show a session.
TrainingResults* TrainingResultsView::Create(QWidget* host)
{
    using namespace Builder;
    TrainingResultsView v;
    // An empty widget under the ring, bound by the first tree and filled by the second. It must be
    // bound before the milestone row is built, or that row has no parent to go into.
    QPointer<QWidget> landmarks;
    // A fixed array gives each badge a slot to bind to while the row is built; the view's vector
    // is filled from it afterwards.
    QPointer<AchievementBoxSmall> badges[3];
    // One style for the gauge value, the fraction's upper number and the ring's percentage, so the
    // main figures look alike.
    const TextStyle figure = TextStyles::Display().WithColor(Palette::Text());
    // The score card stacks the decimal value and the fraction row over the same gauge; ShowScore
    // later makes one of them visible. The improvement card likewise holds both the ring section
    // and the tip note, and LoadPostSessionData picks between them. Those alternatives are bound
    // as whole sections, so a single call switches a caption together with its figure.
    Column{
        Text(QStringLiteral("Session results"), TextStyles::Heading()),
        Row{
            Card(SurfaceStyles::Card(),
                 {
                     Row{Text(QStringLiteral("Speed Threshold"), TextStyles::SectionTitle()).Bind(v._scoreTitleText),
                         Picture().FixedSize(IconSize::XS, IconSize::XS).KeepAspect().Color(Palette::TextMuted()).Bind(v._infoMark), Spacer()}
                         .Spacing(Space::XS_S),
                     Stack{
                         Custom<RadialChartGauge>([](QWidget* parent) { return new RadialChartGauge(parent, 24); })
                             .FixedSize(Sizes::Gauge, Sizes::Gauge)
                             .Align(Qt::AlignCenter)
                             .Bind(v._scoreRadialChart),
                         Text(QStringLiteral("0.00"), figure)
                             .TextAlign(Qt::AlignCenter)
                             .Align(Qt::AlignCenter)
                             .Bind(v._scoreValueText),
                         Row{Text(QStringLiteral("0"), figure).Bind(v._scoreFractionTop),
                             Text(QStringLiteral("/"), TextStyles::Subtitle()),
                             Text(QStringLiteral("0"), TextStyles::Subtitle()).Bind(v._scoreFractionBottom)}
                             .Spacing(Space::XS)
                             .Align(Qt::AlignCenter)
                             .Bind(v._scoreFractionSection),
                     }
                         .Align(Qt::AlignHCenter),
                     Card(SurfaceStyles::Pill(), {Text(QStringLiteral("New personal best!"), TextStyles::BodyStrong())
                                                      .TextAlign(Qt::AlignCenter)})
                         .Margins(Insets::Chip)
                         .Bind(v._highScoreSection),
                     Row{Text(QStringLiteral("Average of your recent sessions"), TextStyles::BodyMuted()), Spacer(),
                         Text(QStringLiteral("0.00"), TextStyles::BodyStrong()).Bind(v._avgScoreValue)}
                         .Bind(v._avgScoreSection),
                     Column{Row{Text(QStringLiteral("Dual task"), TextStyles::Label()), Spacer(),
                                Text(QStringLiteral("0/0"), TextStyles::BodyStrong()).Bind(v._vxtaValue)},
                            Custom<ChartGauge>([](QWidget* parent) { return new ChartGauge(parent, 12); })
                                .FixedHeight(Sizes::ProbeBar)
                                .Bind(v._vxtaChart)}
                         .Spacing(Space::XS_S)
                         .Bind(v._vxtaSection),
                 })
                .Spacing(Space::M_L)
                .Margins(Insets::Card)
                .FixedWidth(Sizes::ResultsScoreWidth),
            Card(SurfaceStyles::Card(),
                 {
                     Text(QStringLiteral("Baseline improvement"), TextStyles::SectionTitle()),
                     Column{
                         Stack{Custom<RadialChart>([](QWidget* parent) { return new RadialChart(parent); })
                                   .FixedSize(Sizes::Ring, Sizes::Ring)
                                   .Align(Qt::AlignCenter)
                                   .Bind(v._improvementRadialChart),
                               Text(QStringLiteral("+0%"), figure)
                                   .TextAlign(Qt::AlignCenter)
                                   .Align(Qt::AlignCenter)
                                   .Bind(v._improvementValueText)}
                             .Align(Qt::AlignHCenter),
                         Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                             .FixedWidth(Sizes::ResultsFactsWidth)
                             .Align(Qt::AlignHCenter)
                             .Bind(landmarks),
                     }
                         .Spacing(Space::S_M)
                         .Bind(v._improvementSection),
                     Column{Text(QStringLiteral("Tip"), TextStyles::Label()),
                            Text(QStringLiteral("Keep your eyes on the centre of the cube and let the targets "
                                                "come to you."),
                                 TextStyles::Body().WithWrap())
                                .Bind(v._noteLabel)}
                         .Spacing(Space::XS_S)
                         .Bind(v._noteSection),
                     Spacer(),
                 })
                .Spacing(Space::M_L)
                .Margins(Insets::Card)
                .Stretch(1),
        }
            .Spacing(Space::L_XL),
        Row{Badge(badges[0]), Badge(badges[1]), Badge(badges[2])}.Spacing(Space::M).Bind(v._achievementSection),
        Spacer(),
    }
        .Spacing(Space::Section)
        .Margins(Insets::Hero)
        .Fill(host);

    // The milestone labels under the ring; they fade in by their own alpha, as the card above
    // carries the shadow effect and Qt cannot draw one graphics effect inside another.
    Row{Text({}, TextStyles::CaptionStrong()).Bind(v._landmarkLeft), Spacer(),
        Text({}, TextStyles::CaptionStrong()).Bind(v._landmarkMiddle), Spacer(),
        Text({}, TextStyles::CaptionStrong()).Bind(v._landmarkRight)}
        .Fill(landmarks);
    // Used without a null check, which holds only after the tree above has been filled and has
    // bound the mark.
    v._infoMark->SetSvg(UiIcons::Path(QStringLiteral("alert")));
    // Keeps the left-to-right order, which is also the index order in which LoadPostSessionData
    // hands out achievements.
    v._achievementBoxes.assign(std::begin(badges), std::end(badges));
    // Shown when the figures arrive.
    for (QWidget* w : {v._highScoreSection.data(), v._avgScoreSection.data(), v._achievementSection.data(),
                       v._noteSection.data()})
        Engine::SetActive(w, false);
    // Hidden one by one as well as through their section: when the section is shown later, the
    // boxes that received no achievement have to stay out of sight. The improvement section is not
    // hidden here and shows +0% until a successful reply decides between it and the note.
    for (auto& badge : badges) badge->Hide();

    // The local view is spent after this move; from here on the widgets are reached through the
    // controller's own view.
    auto* results = new TrainingResults(std::move(v));
    // Gives the mark the controller's default explanation, so it has a tooltip even if the session
    // data brings no description of its own.
    results->view._infoMark->setToolTip(results->_infoTextScore);
    Engine::AttachComponent(host, results);
    return results;
}
