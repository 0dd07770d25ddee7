#include "training/results/TrainingResultsView.h"

#include "engine/core/EngineObject.h"
#include "training/results/TrainingResults.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"

namespace {
struct Parts {
    QPointer<ChartGauge> score, vxta;
    QPointer<Label> scoreTitle, scoreValue, avgValue, fractionTop, fractionBottom, vxtaValue;
    QPointer<Label> improvementValue, landmarkLeft, landmarkMiddle, landmarkRight, note;
    QPointer<Image> info;
    QPointer<Surface> high;
    QPointer<QWidget> avg, fraction, vxtaSection, achievements, improvement, landmarks, noteSection;
    QPointer<RadialChart> ring;
    QPointer<AchievementBoxSmall> badges[3];
};

Builder::Custom<AchievementBoxSmall> Badge(QPointer<AchievementBoxSmall>& slot)
{
    return Builder::Custom<AchievementBoxSmall>([](QWidget* parent) { return new AchievementBoxSmall(parent); })
        .Stretch(1)
        .Bind(slot);
}
}

TrainingResults* TrainingResultsView::Create(QWidget* host)
{
    using namespace Builder;
    Parts p;
    const TextStyle figure = TextStyles::Display().WithColor(Palette::Text());
    Column{
        Text(QStringLiteral("Session results"), TextStyles::Heading()),
        Row{
            Card(SurfaceStyles::Card(),
                 {
                     Row{Text(QStringLiteral("Speed Threshold"), TextStyles::SectionTitle()).Bind(p.scoreTitle),
                         Picture().FixedSize(16, 16).KeepAspect().Color(Palette::TextMuted()).Bind(p.info), Spacer()}
                         .Spacing(6),
                     Stack{
                         Custom<ChartGauge>([](QWidget* parent) { return new ChartGauge(parent, 24); })
                             .FixedSize(220, 220)
                             .Align(Qt::AlignCenter)
                             .Bind(p.score),
                         Text(QStringLiteral("0.00"), figure)
                             .TextAlign(Qt::AlignCenter)
                             .Align(Qt::AlignCenter)
                             .Bind(p.scoreValue),
                         Row{Text(QStringLiteral("0"), figure).Bind(p.fractionTop),
                             Text(QStringLiteral("/"), TextStyles::Subtitle()),
                             Text(QStringLiteral("0"), TextStyles::Subtitle()).Bind(p.fractionBottom)}
                             .Spacing(4)
                             .Align(Qt::AlignCenter)
                             .Bind(p.fraction),
                     }
                         .Align(Qt::AlignHCenter),
                     Card(SurfaceStyles::Pill(), {Text(QStringLiteral("New personal best!"), TextStyles::BodyStrong())
                                                      .TextAlign(Qt::AlignCenter)})
                         .Margins(12, 8, 12, 8)
                         .Bind(p.high),
                     Row{Text(QStringLiteral("Average of your recent sessions"), TextStyles::BodyMuted()), Spacer(),
                         Text(QStringLiteral("0.00"), TextStyles::BodyStrong()).Bind(p.avgValue)}
                         .Bind(p.avg),
                     Column{Row{Text(QStringLiteral("Dual task"), TextStyles::Label()), Spacer(),
                                Text(QStringLiteral("0/0"), TextStyles::BodyStrong()).Bind(p.vxtaValue)},
                            Custom<ChartGauge>(
                                [](QWidget* parent) { return new ChartGauge(parent, 12, ChartGauge::Shape::Bar); })
                                .FixedHeight(14)
                                .Bind(p.vxta)}
                         .Spacing(6)
                         .Bind(p.vxtaSection),
                 })
                .Spacing(14)
                .Margins(24)
                .FixedWidth(340),
            Card(SurfaceStyles::Card(),
                 {
                     Text(QStringLiteral("Baseline improvement"), TextStyles::SectionTitle()),
                     Column{
                         Stack{Custom<RadialChart>([](QWidget* parent) { return new RadialChart(parent); })
                                   .FixedSize(200, 200)
                                   .Align(Qt::AlignCenter)
                                   .Bind(p.ring),
                               Text(QStringLiteral("+0%"), figure)
                                   .TextAlign(Qt::AlignCenter)
                                   .Align(Qt::AlignCenter)
                                   .Bind(p.improvementValue)}
                             .Align(Qt::AlignHCenter),
                         Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                             .FixedWidth(280)
                             .Align(Qt::AlignHCenter)
                             .Bind(p.landmarks),
                     }
                         .Spacing(10)
                         .Bind(p.improvement),
                     Column{Text(QStringLiteral("Tip"), TextStyles::Label()),
                            Text(QStringLiteral("Keep your eyes on the centre of the cube and let the targets "
                                                "come to you."),
                                 TextStyles::Body().WithWrap())
                                .Bind(p.note)}
                         .Spacing(6)
                         .Bind(p.noteSection),
                     Spacer(),
                 })
                .Spacing(14)
                .Margins(24)
                .Stretch(1),
        }
            .Spacing(20),
        Row{Badge(p.badges[0]), Badge(p.badges[1]), Badge(p.badges[2])}.Spacing(12).Bind(p.achievements),
        Spacer(),
    }
        .Spacing(18)
        .Margins(32, 28, 32, 28)
        .Fill(host);

    // The milestone labels sit in the fading group under the ring.
    Row{Text({}, TextStyles::CaptionStrong()).Bind(p.landmarkLeft), Spacer(),
        Text({}, TextStyles::CaptionStrong()).Bind(p.landmarkMiddle), Spacer(),
        Text({}, TextStyles::CaptionStrong()).Bind(p.landmarkRight)}
        .Fill(p.landmarks);
    p.info->SetSvg(UiIcons::Path(QStringLiteral("alert")));

    auto* results = Engine::AddComponent<TrainingResults>(host);
    results->_scoreRadialChart = p.score;
    results->_scoreTitleText = p.scoreTitle;
    results->_scoreValueText = p.scoreValue;
    results->_infoMark = p.info;
    results->_infoTextScore = QStringLiteral(
        "Your speed threshold: the ball speed at which you track the targets "
        "correctly about half of the time.");
    p.info->setToolTip(results->_infoTextScore);
    results->_highScoreSection = p.high;
    results->_avgScoreSection = p.avg;
    results->_avgScoreValue = p.avgValue;
    results->_scoreFractionSection = p.fraction;
    results->_scoreFractionTop = p.fractionTop;
    results->_scoreFractionBottom = p.fractionBottom;
    results->_vxtaChart = p.vxta;
    results->_vxtaSection = p.vxtaSection;
    results->_vxtaValue = p.vxtaValue;
    results->_achievementSection = p.achievements;
    for (auto& badge : p.badges) results->_achievementBoxes.push_back(badge);
    results->_improvementSection = p.improvement;
    results->_improvementRadialChart = p.ring;
    results->_improvementValueText = p.improvementValue;
    results->_landmarkGroup = CanvasGroup::On(p.landmarks);
    results->_landmarkLeft = p.landmarkLeft;
    results->_landmarkMiddle = p.landmarkMiddle;
    results->_landmarkRight = p.landmarkRight;
    results->_noteSection = p.noteSection;
    results->_noteLabel = p.note;
    // Shown when the figures arrive.
    for (QWidget* w : {static_cast<QWidget*>(p.high.data()), p.avg.data(), p.achievements.data(), p.noteSection.data()})
        Engine::SetActive(w, false);
    for (auto& badge : p.badges) badge->Hide();
    return results;
}
