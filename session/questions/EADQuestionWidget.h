#pragma once
// The base of every question widget: the question's texts, the optional rule, the error mark
// on the error label and the answer outlines, and the operations through which the wizards
// collect (GetAnswer), check (IsInputValid) and restore (AutocompleteAnswer) answers.
#include "records/EAD.h"
#include "ui/builder/BuilderItem.h"
#include "ui/theme/QuestionPalette.h"

#include "engine/core/Task.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class CustomOutline;

// A page's answers: question instance to the widget's answer text.
using QuestionAnswers = QHash<QString, QString>;

// A question's text in the current language; none gives the empty text.
QString CurrentText(const std::optional<MultiLanguageText>& text);
// The labels of a template's options, in order.
QStringList ItemTexts(const AnswerTemplateKey& answerTemplate);

class EADQuestionWidget : public QWidget {
    Q_OBJECT
public:
    explicit EADQuestionWidget(QWidget* parent = nullptr);

    QString Instance;
    bool IsOptional = false;
    QPointer<Label> _questionTitle;
    QPointer<Label> _questionDesc;
    QPointer<QWidget> _separator;
    QPointer<Label> _errorText;
    std::vector<QPointer<CustomOutline>> _answerOutlines;
    QColor _errorColor = Palette::QuestionError();
    QColor _defaultAnswerColor;
    AnswerTemplateKey _answerTemplate;

    virtual void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle);
    // The control Tab reaches.
    virtual Selectable* GetSelectableInput() = 0;
    // An invalid widget shows its own error.
    virtual bool IsInputValid() = 0;
    // Typed input is normalised here when editing ends.
    virtual void UpdateValue() {}
    virtual QString GetAnswer() = 0;
    virtual void AutocompleteAnswer(const QuestionAnswers& answers) = 0;
    virtual void HideQuestion();
    virtual void ToggleSeparator(bool show);
    virtual void ShowError(const QString& message);
    virtual void HideError();

    // A section of one question waits a frame here; no widget does more.
    virtual Task RenderSingleMode();

    std::optional<QString> GetValueFromDictionary(const QuestionAnswers& answers) const;
    bool IsSingleMode() const { return _singleMode; }
    bool IsErrorShown() const;

    static const QString SelectAnOption;
    static const QString CannotBeEmpty;

protected:
    // Title, description, the answer controls, the error label and the separator, one under
    // the other, built into this widget.
    void BuildFrame(Builder::Item answer);
    // Outlines of fields painted while an error shows.
    void AddOutline(QWidget* field);
    // Child of the answer controls that stretches when the title is hidden.
    virtual void FillParent() {}

private:
    bool _singleMode = false;
};
