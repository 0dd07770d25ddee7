#pragma once
// One entry of a nested dropdown: a highlight background (its own image), a label (the first
// label below it) and a checkmark. At most one entry of a column is highlighted; clicking the
// highlighted entry again clears it.
#include "engine/widgets/Event.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerHandler.h"
#include "ui/theme/PickerColors.h"

#include <QPointer>

class NestedDropdownColumn;

class NestedDropdownButton : public PointerHandler {
public:
    Event<> OnClick;
    QColor DefaultTextColor = PickerColors::NestedEntryText();
    QColor SelectedTextColor = PickerColors::NestedEntrySelectedText();
    QPointer<Image> Checkmark;
    bool IsSelected = false;  // may be preset before the entry starts
    QPointer<Image> imageComponent;
    QPointer<Label> textComponent;
    QPointer<NestedDropdownColumn> columnComponent;

    void Select();
    void Deselect();
    QString GetText() const;

    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;

protected:
    void Start() override;
    // Space or Return on the focused entry clicks it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindParts();
    // Background on or off, text colour, checkmark shown or hidden.
    void Look(bool background, const QColor& text, bool checkmark);
    void PlainLook() { Look(false, DefaultTextColor, false); }
};
