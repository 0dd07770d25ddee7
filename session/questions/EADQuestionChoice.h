#pragma once
// What the choice questions share: their options in creation order on one keyboard strip,
// built once at set-up, and the single-choice selection the yes/no, single choice and
// integer row widgets use.
#include "session/questions/EADQuestionOption.h"
#include "session/questions/EADQuestionWidget.h"
#include "session/questions/OptionStrip.h"
#include "ui/builder/List.h"

#include <QStringList>

class EADQuestionChoice : public EADQuestionWidget {
    Q_OBJECT
public:
    explicit EADQuestionChoice(QWidget* parent = nullptr) : EADQuestionWidget(parent) {}

    struct OptionRow {
        QPointer<EADQuestionOption> option;
    };
    std::vector<QPointer<EADQuestionOption>> _options;
    QPointer<OptionStrip> _strip;

    Selectable* GetSelectableInput() override { return _strip; }
    // The first chosen option's position, or -1.
    int ChosenIndex() const;
    // Clicks an option as the pointer would.
    void ClickOption(int index);
    // The same click from a stored answer: the keyboard stays where it is.
    void RestoreClick(int index);

protected:
    enum class Layout { Down, Across };
    // The options' strip as an item for BuildFrame.
    Builder::Item Strip(Layout layout);
    // Makes one option per text; a click runs OnOptionClicked.
    void MakeOptions(const QStringList& texts);
    // The single choice click: the error hides, then the option is chosen.
    virtual void OnOptionClicked(int index);
    // Unchooses every option, chooses this one and takes the keyboard to the strip.
    void SelectOption(int index);
    void FillParent() override;
    void TakeFocus(int index);

private:
    ListRows<OptionRow> _rows;
    bool _restoring = false;
};
