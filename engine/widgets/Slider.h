/*
 * Declares a slider whose state is a range, a value and a whole-number flag, with pressing,
 * selection and the interactable state taken from Selectable; the public setters and the input
 * handlers share the private Set.
 */
#pragma once
// A horizontal slider between min and max, optionally in whole numbers. onValueChanged runs
// only on a real change of the value.
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Styles.h"

class Slider : public Selectable {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _whole; }
    void SetWholeNumbers(bool on);
    float Value() const { return _value; }
    void SetValue(float value);
    // Clamps and repaints like SetValue but leaves the listeners out.
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    void SetStyle(const SliderStyle& style);

    Event<float> onValueChanged;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void SetFromPosition(int x);
    QRectF Track() const;
    // _min does not exceed _max, as SetRange swaps reversed bounds; std::clamp relies on that.
    float _min = 0, _max = 1, _value = 0;
    bool _whole = false;
    SliderStyle _style;
};
