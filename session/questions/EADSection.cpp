/*
 * Turns a section's question records into a column of widgets. Init walks the items in order, maps
 * each template type to a keyword, looks up the factory under it and leaves out a question that
 * has no template, no factory or too wide a range. Each widget made is added to the column,
 * recorded in QuestionWidgets and then initialised. The templates and gradient members are read
 * during Init, so a screen that wants other widgets or colours has to change them before calling
 * it.
 */
#include "session/questions/EADSection.h"

#include "session/questions/EADQuestionNumber.h"
#include "session/questions/EADQuestionRangeSelect.h"
#include "session/questions/EADQuestionTemplates.h"
#include "ui/builder/Builder.h"

#include <QLayout>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuestions, "vxo.questions")

namespace {
const QStringList kKeywords = {"boolean", "select",   "selectmulti", "list",         "rangeint", "rangeselect",
                               "number",  "range",    "date",        "rangedate",    "textmultiline", "text"};
}

EADSection::EADSection(QWidget* parent) : QWidget(parent), templates(EADQuestionTemplates::Defaults())
{
    gradient = {{0.0, Palette::ScaleRampFrom()}, {0.5, Palette::ScaleRampMid()}, {1.0, Palette::ScaleRampTo()}};
    using namespace Builder;
    Column{Column{}.Spacing(Space::None).Name(QStringLiteral("Questions")).Bind(_container)}.Fill(this);
}

// The match ignores case: "RangeInt" gives "rangeint", while "string" is not in the table and
// gives "text".
QString EADSection::TemplateKey(const QString& templateType)
{
    const QString keyword = templateType.toLower();
    return kKeywords.contains(keyword) ? keyword : QStringLiteral("text");
}

void EADSection::Init(const EADSubItem& section, bool isSectionMandatory, bool hideQuestions)
{
    // Single mode needs exactly one item and a visible title, so hiding the questions rules it
    // out.
    const bool single = !hideQuestions && section.Items.size() == 1;
    QuestionWidgets.clear();
    QLayout* column = _container->layout();
    for (std::size_t i = 0; i < section.Items.size(); ++i) {
        const EADQuestion& question = section.Items[i];
        if (!question.AnswerTemplateKey) continue;
        const AnswerTemplateKey& answer = *question.AnswerTemplateKey;
        const QString key = TemplateKey(answer.Type);
        // An entry dropped from the table yields an empty function, which the test below catches
        // before it could be called.
        const WidgetTemplate make = templates.value(key);
        if (!make) {
            qCWarning(lcQuestions).noquote() << "Could not find question of type: " + answer.Type;
            continue;
        }
        const bool counted = key == QLatin1String("rangeint") || key == QLatin1String("rangeselect");
        // Both bounds count, so 0 to 100 is 101 values and stays, while 0 to 101 is 102 and is
        // left out. The sum is done in 64 bits because widely spaced int bounds would overflow.
        // The check comes before any widget is made.
        if (counted && qint64(answer.Max) - answer.Min + 1 > MaxOptions) {
            qCWarning(lcQuestions).noquote() << QStringLiteral("Question '%1' of type %2 left out: %3 to %4 is more than %5 values")
                                                    .arg(question.Instance, answer.Type)
                                                    .arg(answer.Min)
                                                    .arg(answer.Max)
                                                    .arg(MaxOptions);
            continue;
        }
        // Made just before the first scale's widget, so it lands directly above it. Later scales
        // find it set and add no other; its bounds are those of the first scale.
        if (key == QLatin1String("rangeselect") && !meter) {
            meter = new EADQuestionRangeSelectMeter(_container);
            meter->Init(CurrentText(section.Title), answer.Min, answer.Max);
            column->addWidget(meter);
        }
        EADQuestionWidget* widget = make(_container);
        column->addWidget(widget);
        QuestionWidgets.emplace_back(widget);
        widget->Init(question, isSectionMandatory, single);
        if (hideQuestions) widget->HideQuestion();
        if (i + 1 == section.Items.size()) widget->ToggleSeparator(false);
        // The factory under a key can be replaced from outside, hence the cast: a widget of
        // another class simply goes without the setting. Any DataType but "numeric" means whole
        // numbers.
        if (key == QLatin1String("number"))
            if (auto* number = qobject_cast<EADQuestionNumber*>(widget))
                number->SetType(answer.DataType == QLatin1String("numeric") ? NumberType::Numeric : NumberType::Integer);
        if (key == QLatin1String("rangeselect"))
            if (auto* scale = qobject_cast<EADQuestionRangeSelect*>(widget)) scale->SetColors(gradient);
    }
}
