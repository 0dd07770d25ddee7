#pragma once
// One section of a questionnaire page: one question widget per question, chosen by the
// answer template's keyword, in question order, with the coloured-scale header above the
// section's first scale.
#include "session/questions/EADQuestionWidget.h"

#include <QGradient>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class EADQuestionRangeSelectMeter;

class EADSection : public QWidget {
    Q_OBJECT
public:
    using WidgetTemplate = std::function<EADQuestionWidget*(QWidget* parent)>;

    explicit EADSection(QWidget* parent = nullptr);

    // Keyword to widget template; every keyword of the table has one until a screen drops it.
    QHash<QString, WidgetTemplate> templates;
    QGradientStops gradient;
    std::vector<QPointer<EADQuestionWidget>> QuestionWidgets;
    QPointer<EADQuestionRangeSelectMeter> meter;  // the scale header, once made

    void Init(const EADSubItem& section, bool isSectionMandatory, bool hideQuestions);

    // The widget template's key for a template Type: the lower-cased keyword of the table,
    // or "text" for a keyword outside it.
    static QString TemplateKey(const QString& templateType);
    // Rows and scales longer than this are left out (service bounds could ask for millions).
    static constexpr int MaxOptions = 101;

private:
    QPointer<QWidget> _container;
};
