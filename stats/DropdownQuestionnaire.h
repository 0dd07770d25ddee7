#pragma once
// A fading dropdown for choosing one questionnaire from a list. The list opens below the
// control in the upper half of the window and above it otherwise, fades in and out over
// 0.1 s of real time, and closes on a choice or an outside click (DisableOnOutsideClick on
// the list section). SelectedIndex is the chosen item's ListIndex, -1 for none.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/builder/List.h"
#include "ui/dropdowns/DisableOnOutsideClick.h"
#include "ui/dropdowns/DropdownSelectItem.h"

#include <QPointer>
#include <functional>
#include <vector>

class DropdownQuestionnaire;

struct DropdownQuestionnaireItemView {
    QPointer<Label> _title;
    QPointer<QWidget> _line;  // under every row but the last
    QPointer<QWidget> _dot;   // the choice's mark
    QPointer<Button> _preview;
    QPointer<Button> SelectButton;
    int ListIndex = 0;

    void Init(int listIndex, const QString& title, bool isLineEnabled);
    void SetSelection(bool value);
};

struct DropdownQuestionnaireView {
    QPointer<Label> _label;
    QPointer<Label> _placeholder;
    QPointer<Button> _toggleButton;
    QPointer<Image> _arrow;
    QPointer<QWidget> _section;  // the list; carries the outside-click closer
    ListRows<DropdownQuestionnaireItemView> _content;
    QPointer<Button> _addQuestionnaire;

    // Builds the control into host and the list section beside it; attaches the controller.
    static DropdownQuestionnaire* Create(QWidget* host, const QString& placeholder);
};

class DropdownQuestionnaire : public Behaviour {
    Q_OBJECT
public:
    explicit DropdownQuestionnaire(DropdownQuestionnaireView built);

    DropdownQuestionnaireView view;  // held; its rows are refilled
    float _fadeDuration = 0.1f;
    std::vector<DropdownSelectItem> Items;
    int SelectedIndex = -1;

    void Init();  // once; later calls do nothing
    void SetItems(const std::vector<DropdownSelectItem>& items);
    void ClearItems();
    void RefreshList();
    void SelectItem(int index);
    void ClearSelection();
    void OnExpand();
    void OnCollapse(std::function<void()> callback);
    bool IsOpen() const;
    DropdownQuestionnaireItemView* SelectedItem() const { return _selected; }

private:
    void OnItemSelect(int index, const QString& name);
    void Choose(int row);
    void Unselect();
    void Fade(float target, std::function<void()> callback);
    void HideSection();

    QPointer<DisableOnOutsideClick> _disableOnOutsideClick;
    DropdownQuestionnaireItemView* _selected = nullptr;
    bool isInitialized = false;
};
