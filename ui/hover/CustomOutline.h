#pragma once
// A four-sided outline whose colour follows hover, press and the focus of the text field on
// the same widget. A pinned colour (an error mark, the disabled look) wins over the pointer;
// focus shows the selected colour over it, and losing focus shows the pin again.
#include "ui/theme/ThemePalette.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Selectable.h"

#include <QColor>
#include <QPointer>

class CustomOutline : public PointerHandler {
public:
    int Width = 2;
    ColorBlock TransitionColors;
    QPointer<QWidget> OutlinesParent;  // holds the edge images "Top", "Bottom", "Left", "Right"

    // Builds the four edges under parent (named as above) and makes it the outline's parent.
    void CreateEdges(QWidget* parent);

    void SetDisabled(bool disabled);
    void OverrideColor(const QColor& newColor);
    void RemoveColorOverride();
    void UpdateParameters();

    bool IsDisabled() const { return _isDisabled; }
    bool IsColorOverriden() const { return isColorOverriden; }
    QColor Color() const { return color; }
    bool IsHovered() const { return isHovered; }
    bool IsSelected() const { return isSelected; }

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

protected:
    void Awake() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows focus changes
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HasFocus() const;
    void Show(const QColor& c);
    void ShowResting();  // what the outline shows with no pin: hover, focus or normal
    bool _isDisabled = false;
    QColor overrideColor = Palette::NoTint();
    bool isColorOverriden = false;
    QColor color = Palette::NoTint();
    QPointer<InputField> input;
    bool isHovered = false;
    bool isSelected = false;
};
