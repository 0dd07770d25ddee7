#pragma once
// A single-choice list whose value may be -1 (nothing chosen yet: the screen shows its own
// placeholder instead of the caption). Setting the value always raises the change event, even
// to the same value; the list fades in and out over 0.15 s; while it is open Up and Down move
// the choice, Space or Escape close it. The form's tab order opens it on entry and closes it
// on exit (TabTarget).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"
#include "ui/navigation/TabTarget.h"

#include <QPixmap>
#include <QPointer>
#include <functional>
#include <vector>

class DropdownPlaceholder : public Selectable, public TabTarget {
    Q_OBJECT
public:
    struct OptionData {
        OptionData() = default;
        explicit OptionData(const QString& text) : m_Text(text) {}
        explicit OptionData(const QPixmap& image) : m_Image(image) {}
        OptionData(const QString& text, const QPixmap& image) : m_Text(text), m_Image(image) {}
        QString m_Text;
        QPixmap m_Image;
    };
    struct OptionDataList {
        std::vector<OptionData> m_Options;
    };
    using DropdownEvent = Event<int>;

    // The list template, as factories: `list` builds the list panel under the given parent and
    // names the container the items go in; `item` builds one item in that container: the
    // object carrying its toggle, with the places of its text and picture (either may be unset).
    struct ListParts {
        QWidget* panel = nullptr;
        QWidget* content = nullptr;
    };
    struct ItemParts {
        Toggle* toggle = nullptr;
        Label* text = nullptr;
        Image* image = nullptr;
    };
    struct Template {
        std::function<ListParts(QWidget* parent)> list;
        std::function<ItemParts(QWidget* content)> item;
        explicit operator bool() const { return list && item; }
    };

    // An item of the open list.
    struct DropdownItem {
        QPointer<Label> m_Text;
        QPointer<Image> m_Image;
        QPointer<QWidget> m_RectTransform;
        QPointer<Toggle> m_Toggle;
    };

    static constexpr double FadeSeconds = 0.15;
    static constexpr int ListSortOrder = 30000;

    explicit DropdownPlaceholder(QWidget* parent = nullptr);
    ~DropdownPlaceholder() override;

    // The live list: changing it shows nothing until the value is set or Refresh runs.
    OptionDataList& options() { return m_Options; }
    void setOptions(const OptionDataList& options);
    int value() const { return m_Value; }
    bool setValue(int value);  // false when a value listener destroyed the control
    DropdownEvent& onValueChanged() { return m_OnValueChanged; }

    const Template& getTemplate() const { return m_Template; }
    void setTemplate(Template t);
    Label* captionText() const { return m_CaptionText; }
    void setCaptionText(Label* label);
    Image* captionImage() const { return m_CaptionImage; }
    void setCaptionImage(Image* image);

    void Refresh();
    void Show();
    void Hide();
    void TabEnter() override;
    void TabHide() override;

    bool IsExpanded() const { return !m_Blocker.isNull(); }
    QWidget* ListObject() const { return m_Dropdown; }  // open or fading out
    Blocker* BlockerObject() const { return m_Blocker; }
    const std::vector<DropdownItem>& Items() const { return m_Items; }

    QSize sizeHint() const override;

protected:
    void OnPointerClick() override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

    virtual Blocker* CreateBlocker(Canvas* rootCanvas);
    virtual void DestroyBlocker(Blocker* blocker);
    virtual QWidget* CreateDropdownList(Canvas* rootCanvas);
    virtual void DestroyDropdownList(QWidget* list);
    virtual ItemParts CreateItem(QWidget* content);
    virtual void DestroyItem(const DropdownItem&) {}

private:
    bool SetupTemplate();
    void OnSelectItem(Toggle* toggle);
    void PollKeys();
    void Move(int direction);
    void FadeList(float from, float to);
    float ListAlpha() const;

    Template m_Template;
    QPointer<Label> m_CaptionText;
    QPointer<Image> m_CaptionImage;
    int m_Value = -1;
    OptionDataList m_Options;
    DropdownEvent m_OnValueChanged;
    QPointer<QWidget> m_Dropdown;
    QPointer<Blocker> m_Blocker;
    std::vector<DropdownItem> m_Items;
    QPointer<QWidget> m_ListContent;
    bool validTemplate = false;
    bool keepListShownOnNextSelect = false;
    QPointer<Toggle> ignoreNextItemSelect;
    QPointer<Behaviour> _keys;
};
