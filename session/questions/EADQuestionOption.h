#pragma once
// One option of a choice question (single and multiple choice, yes/no, the integer row and
// the coloured scale): a framed button whose frame and text show whether it is chosen.
// Options take no keyboard focus themselves; their strip does (OptionStrip).
#include "ui/theme/QuestionPalette.h"

#include "engine/widgets/Button.h"

class EADQuestionOption : public Button {
    Q_OBJECT
public:
    explicit EADQuestionOption(QWidget* parent = nullptr);

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    int Value = 0;  // the number a coloured-scale option shows

    QColor selectedFrameColor = Palette::OptionFrameChosen();
    QColor selectedBorderColor = Palette::OptionBorderChosen();
    QColor selectedTextColor = Palette::OptionTextChosen();
    QColor unselectedFrameColor = Palette::OptionFrame();
    QColor unselectedTextColor = Palette::OptionText();
    // Paints the frame with a colour whatever the state (the probe marks the right answer).
    void SetFrameOverride(const QColor& color);
    QColor FrameOverride() const { return _frameOverride; }
    void ApplyLook();

    // The strip's keyboard position is on this option.
    void SetKeyboardCurrent(bool on);
    bool IsKeyboardCurrent() const { return _keyboardCurrent; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _isOn = false;
    bool _keyboardCurrent = false;
    QColor _frameOverride;
};

using EADQuestionSelectSimpleOption = EADQuestionOption;
using EADQuestionSelectMultiOption = EADQuestionOption;
using EADQuestionRangeSelectOption = EADQuestionOption;
