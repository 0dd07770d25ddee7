#pragma once
// An on/off control drawn as a check box, a radio button or a switch, with a caption.
// onValueChanged runs only when the value really changes.
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Styles.h"
#include "engine/widgets/ToggleGroup.h"

class Toggle : public Selectable {
    Q_OBJECT
public:
    enum class Look { Checkbox, Radio, Switch };

    explicit Toggle(const QString& text = {}, QWidget* parent = nullptr);
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return _group; }
    void SetText(const QString& text);
    QString Text() const { return _text; }
    void SetLook(Look look);
    void SetStyle(const ToggleStyle& style);

    Event<bool> onValueChanged;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnPointerClick() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void SetRaw(bool on, bool notify);  // no group rules
    QString _text;
    Look _look = Look::Checkbox;
    ToggleStyle _style;
    QPointer<ToggleGroup> _group;
    bool _isOn = false;
    float _knob = 0;  // animated switch position
};
