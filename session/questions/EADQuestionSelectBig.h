#pragma once
// The large cards of a dual-task page: an optional leading "None" card, then one card per
// template item with its title, description and video. The answer is the chosen card's
// position, minus one after "None" (so "None" answers "-1").
#include "session/questions/EADQuestionWidget.h"
#include "session/questions/OptionStrip.h"
#include "ui/builder/List.h"

#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"

#include <functional>

class EADQuestionSelectBigOption : public Button {
    Q_OBJECT
public:
    explicit EADQuestionSelectBigOption(QWidget* parent = nullptr);
    QPointer<Label> _title;
    QPointer<Button> _mediaBtn;
    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetKeyboardCurrent(bool on);

    QString Title, Description, MediaAddress;
    int Position = 0;
    QColor selectedTextColor = Palette::CardTitleChosen();
    QColor selectedFrameColor = Palette::OptionFrameChosen();
    QColor unselectedTextColor;  // taken when set up
    QColor unselectedFrameColor = Palette::CardFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyLook();
    bool _isOn = false;
    bool _keyboardCurrent = false;
};

class EADQuestionSelectBig : public EADQuestionWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(int position)>;
    explicit EADQuestionSelectBig(QWidget* parent = nullptr);

    struct CardRow {
        QPointer<EADQuestionSelectBigOption> card;
    };
    std::vector<QPointer<EADQuestionSelectBigOption>> _options;
    QPointer<OptionStrip> _strip;
    QPointer<Label> _description;
    bool HasNoneOption = false;

    void Init(const EADQuestion& question, Callback callback, bool isSectionMandatory, bool isSingle,
              bool hasNoneOption);
    void Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle) override;
    Selectable* GetSelectableInput() override { return _strip; }
    bool IsInputValid() override;  // no message
    QString GetAnswer() override;
    void AutocompleteAnswer(const QuestionAnswers& answers) override;
    void ClickCard(int position);
    // The card's video: through the protected-content cache, then on the scene's player.
    void PlayMedia(int position);

    static const QString NoneTitle;
    static const QString NoneDescription;

private:
    Task PlayCardVideo(QString address);
    ListRows<CardRow> _rows;
    Callback _callback;
    QPointer<Behaviour> _tasks;
    bool _restoring = false;
};
