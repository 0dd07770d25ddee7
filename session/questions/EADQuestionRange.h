#pragma once
// A slider from Min to Max ("range") with end labels from the secondary title, the value
// with one decimal beside it and step labels under it.
#include "session/questions/EADQuestionWidget.h"
#include "ui/builder/List.h"

#include "engine/widgets/Slider.h"

class EADQuestionRange : public EADQuestionWidget {
    Q_OBJECT
public:
    explicit EADQuestionRange(QWidget* parent = nullptr, int stepLabelCount = 5);
    struct StepRow {
        QPointer<Label> text;
    };
    QPointer<Label> _leftLabel, _rightLabel, _valueLabel;
    QPointer<Slider> _slider;
    ListRows<StepRow> _stepLabels;

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    Selectable* GetSelectableInput() override { return _slider; }
    bool IsInputValid() override;
    void UpdateValue() override;
    // The value with one decimal, in the invariant culture.
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
    void SetValue(double value);

    // Label i of n: Min + (Max - Min) / (n - 1) x i, "{0:0}" when whole, else "{0:0.00}".
    static QStringList StepTexts(int min, int max, int count);

private:
    int _stepLabelCount;
};
