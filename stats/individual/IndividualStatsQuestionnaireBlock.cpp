/*
 * Shows one answer of a questionnaire as a row of widgets and decides how that answer reads.
 * Create builds the widgets, attaches the block to their root and gives it the default answer
 * colour; Init then fills them. Init can run again on the same block, because it first undoes the
 * colours and visibility of the previous answer. Whether the answer parses as a number, together
 * with the question's type, decides between plain text and the circle with number and unit.
 */
#include "stats/individual/IndividualStatsQuestionnaireBlock.h"

#include "core/Extensions.h"
#include "engine/core/EngineObject.h"
#include "engine/platform/NumberFormat.h"
#include "stats/session/EadAnswerText.h"
#include "ui/builder/Builder.h"
#include "ui/theme/SessionDetailStyles.h"

#include <algorithm>
#include <optional>

namespace {
// Diameter of both circles; their pictures take half of it as radius, 6 of 12, which rounds a
// square into a circle.
constexpr int kCircle = 12;

// An answer as a decimal: written in the culture the trainee answered in, or as the service
// writes numbers.
std::optional<double> ReadDecimal(const QString& text)
{
    // The first reading that succeeds wins: under a German default locale "3,5" gives 3.5 here.
    // Text that neither reading accepts, an empty answer included, gives no value, and Init then
    // shows it as received.
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    if (ok) return v;
    const double c = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok) return c;
    return std::nullopt;
}
}

QColor ColorGradient::At(double t) const
{
    // Values outside the range take the nearer end colour. Each channel, alpha included, is mixed
    // on its own: red going from 0.2 to 0.8 is 0.35 at t = 0.25.
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

IndividualStatsQuestionnaireBlock* IndividualStatsQuestionnaireBlockView::Create(QWidget* parent)
{
    using namespace Builder;
    IndividualStatsQuestionnaireBlockView v;
    auto* root = new QWidget(parent);
    root->setObjectName(QStringLiteral("IndividualStatsQuestionnaireBlock"));
    Column{
        Row{Custom<QWidget>([](QWidget* p) { return new QWidget(p); }).FixedWidth(Space::L).Bind(v._separatorPadding),
            Divider().FixedHeight(Sizes::Rule).Stretch(1).Bind(v._separator)},
        Text({}, TextStyles::CaptionStrong()).Bind(v._eadTitle),
        Row{Text({}, TextStyles::Body().WithWrap()).Stretch(1).Bind(v._label),
            Text({}, TextStyles::BodyStrong().WithWrap()).Bind(v._answerText),
            Row{Picture().Radius(kCircle / 2).FixedSize(kCircle, kCircle).Bind(v._answerCircle),
                Text({}, TextStyles::BodyStrong()).Bind(v._answerNumber), Text({}, TextStyles::Small()).Bind(v._answerUnit)}
                .Spacing(Space::XS)
                .Bind(v._answerGroup),
            Row{Picture().Radius(kCircle / 2).FixedSize(kCircle, kCircle).Color(SessionDetailStyles::AverageCircle()).Bind(v._averageCircle),
                Text({}, TextStyles::Small()).Bind(v._averageValue)}
                .Spacing(Space::XS)
                .Bind(v._averageGroup)}
            .Spacing(Space::M),
    }
        .Spacing(Space::XS)
        .Margins(QMargins(0, Space::XS, 0, Space::XS))
        .Fill(root);
    v.root = root;
    // Titles, units and answers are data, so markup characters in them must show as typed.
    for (Label* text : {v._label.data(), v._answerText.data(), v._answerNumber.data(), v._answerUnit.data(),
                        v._eadTitle.data(), v._averageValue.data()})
        text->SetRichText(false);
    auto* block = Engine::AddComponent<IndividualStatsQuestionnaireBlock>(root, std::move(v));
    block->_answerDefaultColor = SessionDetailStyles::AnswerDefault();
    return block;
}

void IndividualStatsQuestionnaireBlock::Init(const QString& eadTitle, const EADResultQuestion* question,
                                             const QString& answer, SeperatorMode separatorMode,
                                             const ColorGradient& gradient)
{
    // A range answer recolours the circle and number, and the branches below only ever switch a
    // display on, so both have to be reset first.
    view._answerCircle->SetColor(_answerDefaultColor);
    view._answerNumber->SetColor(_answerDefaultColor);
    Engine::SetActive(view._answerText, false);
    Engine::SetActive(view._answerGroup, false);

    view._eadTitle->SetText(eadTitle);
    Engine::SetActive(view._eadTitle, !eadTitle.isEmpty());
    const QString shortTitle = question ? EadAnswerText::Text(question->TitleShort) : QString();
    // The full title stands in for an empty short one; without a question the label stays empty.
    view._label->SetText(!shortTitle.isEmpty() || !question ? shortTitle : EadAnswerText::Text(question->Title));

    const std::optional<double> number = ReadDecimal(answer);
    const QString type = question ? question->Type : QString();
    const bool average = question && question->IsCalculateAverage;
    auto showText = [&](const QString& text) {
        view._answerText->SetText(text);
        Engine::SetActive(view._answerText, true);
    };
    auto showNumber = [&](const QString& text) {
        view._answerNumber->SetText(text);
        view._answerUnit->SetText(question ? EadAnswerText::Text(question->Unit) : QString());
        Engine::SetActive(view._answerGroup, true);
    };
    if (!number) {
        showText(answer);
    } else if (type == QLatin1String("select") || type == QLatin1String("list")) {
        // A numeric answer to a choice question is replaced by its option's text, which goes into
        // the circle group when the question is averaged.
        const QString option = EadAnswerText::AnswerText(question, answer);
        if (average) showNumber(option);
        else showText(option);
    } else {
        showNumber(NumberFormat::Format(*number, QStringLiteral("0.##"), QLocale()));
        if (type == QLatin1String("rangeselect") && question) {
            // A range without width has nowhere to go but its start.
            const double width = double(question->Max) - double(question->Min);
            // With Min 1 and Max 5, an answer of 4 lands at 3 / 4 = 0.75 of the gradient.
            const QColor c = gradient.At(width != 0 ? (*number - double(question->Min)) / width : 0);
            view._answerCircle->SetColor(c);
            view._answerNumber->SetColor(c);
        }
    }

    if (average) {
        view._averageValue->SetText(Extensions::ToDecimalFormat(double(question->Average), 1, 0, false) +
                                    EadAnswerText::Text(question->UnitShort));
    }
    Engine::SetActive(view._averageGroup, average);

    Engine::SetActive(view._separator, separatorMode != SeperatorMode::None);
    // The padding pushes the line in from the left for Half; with Full it is hidden and the line
    // spans the row.
    Engine::SetActive(view._separatorPadding, separatorMode == SeperatorMode::Half);
}
