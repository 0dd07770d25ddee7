/*
 * Shows a scale whose options carry their own number and colour, and provides the row of numbers
 * used as its header. Init has to run before SetColors, which colours only the options that exist
 * by then and samples the ramp through ColorAt. Answers travel as option values, so GetAnswer and
 * AutocompleteAnswer translate between position and value.
 */
#include "session/questions/EADQuestionRangeSelect.h"

#include "session/questions/EADQuestionSelectSimple.h"
#include "ui/builder/Builder.h"

EADQuestionRangeSelect::EADQuestionRangeSelect(QWidget* parent) : EADQuestionChoice(parent)
{
    using namespace Builder;
    BuildFrame(Column{Text({}, TextStyles::Small()).Name(QStringLiteral("TitleSecondary")).Bind(_titleSecondary),
                      Strip(Layout::Across)}
                   .Spacing(Space::XS));
}

void EADQuestionRangeSelect::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    _titleSecondary->SetText(CurrentText(question.TitleSecondary));
    QStringList numbers;
    for (int n = _answerTemplate.Min; n <= _answerTemplate.Max; ++n) numbers << QString::number(n);
    MakeOptions(numbers);
    for (std::size_t i = 0; i < _options.size(); ++i) {
        // With Min 3, the option at position 2 gets Value 5, the same number as its label.
        _options[i]->Value = _answerTemplate.Min + int(i);
        _options[i]->unselectedTextColor = Palette::ScaleTextUnchosen();
        _options[i]->ApplyLook();
    }
}

bool EADQuestionRangeSelect::IsInputValid()
{
    // The check uses the position, not the answer text, because "0" can also be a real value on a
    // scale that includes 0.
    if (IsOptional || ChosenIndex() >= 0) return true;
    ShowError(SelectAnOption);
    return false;
}

QString EADQuestionRangeSelect::GetAnswer()
{
    const int chosen = ChosenIndex();
    return QString::number(chosen >= 0 ? _options[std::size_t(chosen)]->Value : 0);
}

void EADQuestionRangeSelect::AutocompleteAnswer(const QuestionAnswers& answers)
{
    // A missing or unreadable answer counts as 0, the same number GetAnswer gives for no choice.
    // On a scale from 1 to 5 it matches no option, so nothing is clicked.
    const int value = StoredInt(GetValueFromDictionary(answers)).value_or(0);
    for (std::size_t i = 0; i < _options.size(); ++i)
        if (_options[i]->Value == value) return RestoreClick(int(i));
}

// Finds the first stop at or beyond t and blends it with the stop before; a t outside the ramp
// takes the nearest end colour. The stops must be in ascending order. With stops at 0 and 0.5, a t
// of 0.2 gives f = 0.4, so the result lies 40 percent of the way to the second colour.
QColor EADQuestionRangeSelect::ColorAt(const QGradientStops& ramp, double t)
{
    if (ramp.isEmpty()) return Palette::Accent();
    if (t <= ramp.front().first) return ramp.front().second;
    for (qsizetype i = 1; i < ramp.size(); ++i) {
        const auto& [at, color] = ramp[i];
        if (t > at) continue;
        const auto& [from, fromColor] = ramp[i - 1];
        const double f = at > from ? (t - from) / (at - from) : 1;
        return QColor::fromRgbF(float(fromColor.redF() + (color.redF() - fromColor.redF()) * f),
                                float(fromColor.greenF() + (color.greenF() - fromColor.greenF()) * f),
                                float(fromColor.blueF() + (color.blueF() - fromColor.blueF()) * f),
                                float(fromColor.alphaF() + (color.alphaF() - fromColor.alphaF()) * f));
    }
    return ramp.back().second;
}

void EADQuestionRangeSelect::SetColors(const QGradientStops& ramp)
{
    const int n = int(_options.size());
    for (int k = 1; k <= n; ++k) {
        // Four options sample the ramp at 0.25, 0.5, 0.75 and 1. The cast matters, as integer
        // division would give 0 for all but the last.
        const QColor color = ColorAt(ramp, double(k) / n);
        EADQuestionOption* option = _options[std::size_t(k - 1)];
        QColor frame = color;
        // An alpha of 56 out of 255 is about 22 percent, so the frame is a tint behind a border
        // and text in the full colour.
        frame.setAlpha(56);
        option->selectedFrameColor = frame;
        option->selectedBorderColor = color;
        option->selectedTextColor = color;
        option->ApplyLook();  // at once on an option already chosen
    }
}

EADQuestionRangeSelectMeter::EADQuestionRangeSelectMeter(QWidget* parent) : QWidget(parent)
{
    using namespace Builder;
    Column{Text({}, TextStyles::SectionTitle()).Name(QStringLiteral("MeterTitle")).Bind(_title),
           List<NumberRow>(_numbers,
                           [](NumberRow& row) {
                               return Text({}, TextStyles::Label())
                                   .TextAlign(Qt::AlignCenter)
                                   .Policy(QSizePolicy::Expanding, QSizePolicy::Preferred)
                                   .Bind(row.number);
                           })
               .Across()
               .Spacing(Space::S)
               .Name(QStringLiteral("Numbers"))}
        .Spacing(Space::XS)
        .Margins(Insets::Above(Space::M))
        .Fill(this);
}

void EADQuestionRangeSelectMeter::Init(const QString& title, int min, int max)
{
    _title->SetText(title);
    // A range of 2 to 6 gives five rows numbered 2 to 6; the lower bound of 0 stops a reversed
    // range from asking for a negative count.
    _numbers.FillCount(std::max(0, max - min + 1),
                       [min](NumberRow& row, int i) { row.number->SetText(QString::number(min + i)); });
}
