#pragma once
// Single choice ("select"): one option per template item; the answer is the chosen
// option's position. Also the probe popup's question, with its three extra operations.
#include "session/questions/EADQuestionChoice.h"

#include <functional>

class EADQuestionSelectSimple : public EADQuestionChoice {
    Q_OBJECT
public:
    explicit EADQuestionSelectSimple(QWidget* parent = nullptr);

    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    bool IsInputValid() override;
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;

    void SetOptionsDisabled(bool disabled);
    void SetOptionColor(int position, const QColor& color);
    // Each click selects its option and then calls the listener; the error stays as it is.
    void SetOptionsEventListener(std::function<void()> listener);

protected:
    void OnOptionClicked(int index) override;

private:
    std::function<void()> _listener;
};

// A stored answer read as a whole number, or nothing.
std::optional<int> StoredInt(const std::optional<QString>& stored);
