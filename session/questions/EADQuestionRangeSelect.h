#pragma once
// A coloured scale ("rangeselect"): one option per whole number from Min to Max, coloured
// from its section's ramp; the answer is the chosen option's Value ("0" while none is).
// The header above a section's first scale is EADQuestionRangeSelectMeter.
#include "session/questions/EADQuestionChoice.h"

#include <QGradient>

class EADQuestionRangeSelect : public EADQuestionChoice {
    Q_OBJECT
public:
    explicit EADQuestionRangeSelect(QWidget* parent = nullptr);
    QPointer<Label> _titleSecondary;

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    // A mandatory scale needs a chosen value: "0" for none would pass as an answer.
    bool IsInputValid() override;
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
    // Option k of n (from 1) takes the ramp's colour at k/n.
    void SetColors(const QGradientStops& ramp);

    static QColor ColorAt(const QGradientStops& ramp, double t);
};

class EADQuestionRangeSelectMeter : public QWidget {
    Q_OBJECT
public:
    explicit EADQuestionRangeSelectMeter(QWidget* parent = nullptr);
    struct NumberRow {
        QPointer<Label> number;
    };
    QPointer<Label> _title;
    ListRows<NumberRow> _numbers;

    void Init(const QString& title, int min, int max);
};
