#pragma once
// One questionnaire answer on the session page: the questionnaire's title (only on its first
// answer), the question's short title, the answer as text or as a number in a circle with its
// unit (a range answer coloured along the page's gradient), the trainee's average when the
// service gives one, and a separator above every block but the first.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/StatsRecords.h"

#include <QColor>
#include <QPointer>

class IndividualStatsQuestionnaireBlock;

struct ColorGradient {
    QColor from, to;
    QColor At(double t) const;  // t clamped to [0, 1]
};

struct IndividualStatsQuestionnaireBlockView {
    QPointer<QWidget> root;
    QPointer<Label> _eadTitle, _label;
    QPointer<QWidget> _separator, _separatorPadding;
    QPointer<Label> _answerText;
    QPointer<Image> _answerCircle;
    QPointer<QWidget> _answerGroup;  // the circle, the number and the unit
    QPointer<Label> _answerNumber, _answerUnit;
    QPointer<Image> _averageCircle;
    QPointer<QWidget> _averageGroup;
    QPointer<Label> _averageValue;

    static IndividualStatsQuestionnaireBlock* Create(QWidget* parent);
};

class IndividualStatsQuestionnaireBlock : public Behaviour {
    Q_OBJECT
public:
    enum class SeperatorMode { None, Half, Full };

    explicit IndividualStatsQuestionnaireBlock(IndividualStatsQuestionnaireBlockView built) : view(std::move(built)) {}
    const IndividualStatsQuestionnaireBlockView view;

    QColor _answerDefaultColor;

    // `question` may be missing from the results: the answer then shows as received.
    void Init(const QString& eadTitle, const EADResultQuestion* question, const QString& answer,
              SeperatorMode separatorMode, const ColorGradient& gradient);
};
