#pragma once
// Builder items for the toolkit's controls: check boxes, switches and radio options, sliders,
// list dropdowns, number fields with minus and plus, and text tabs. Each binds like any item:
//
//   Switch(QStringLiteral("Remember me")).Bind(view.rememberMe),
//   Radio(QStringLiteral("Sessions")).InGroup(view.choices).On().Bind(view.sessions),
//   SliderBar(0, 100).Whole().Value(40).Bind(view.volume),
//   DropdownList({QStringLiteral("Day"), QStringLiteral("Week")}).Bind(view.period),
//   NumberField(1, 4).Bind(view.count),          // the field, its buttons and InputFieldNumber
//   Tabs({{"day", "Day"}, {"week", "Week"}}, onTab).Bind(view.tabs),
//
// The item names differ from the primitives' classes (Toggle, Slider, Dropdown) so that a
// file with `using namespace Builder` can still name those classes.
#include "ui/builder/BuilderItem.h"
#include "ui/tabs/SimpleTabItem.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Styles.h"
#include "engine/widgets/Toggle.h"

#include <QStringList>

class InputFieldNumber;
class SimpleTabs;

namespace Builder {

// An on/off control in one of the toggle's looks.
template <class Self>
class ToggleItem : public Modifiers<Self, ::Toggle> {
public:
    Self& On(bool on = true)
    {
        return this->With([on](::Toggle* t) { t->SetIsOnWithoutNotify(on); });
    }
    Self& Style(const ToggleStyle& style)
    {
        return this->With([style](::Toggle* t) { t->SetStyle(style); });
    }

protected:
    ToggleItem(const QString& text, ::Toggle::Look look)
    {
        this->SetFactory([text, look](QWidget* parent) -> QWidget* {
            auto* toggle = new ::Toggle(text, parent);
            toggle->SetLook(look);
            return toggle;
        });
    }
};

class CheckBox : public ToggleItem<CheckBox> {
public:
    explicit CheckBox(const QString& text) : ToggleItem(text, ::Toggle::Look::Checkbox) {}
};

class Switch : public ToggleItem<Switch> {
public:
    explicit Switch(const QString& text) : ToggleItem(text, ::Toggle::Look::Switch) {}
};

// One option of a one-of-many group: the first radio built into an empty slot makes the
// group (owned by that radio's parent), the others join it.
class Radio : public ToggleItem<Radio> {
public:
    explicit Radio(const QString& text) : ToggleItem(text, ::Toggle::Look::Radio) {}
    Radio& InGroup(QPointer<ToggleGroup>& group);
};

class SliderBar : public Modifiers<SliderBar, ::Slider> {
public:
    SliderBar(float min, float max);
    SliderBar& Whole();
    SliderBar& Value(float value);  // without notifying
    SliderBar& Style(const SliderStyle& style);
};

// A list dropdown of plain texts; its value is the option index.
class DropdownList : public Modifiers<DropdownList, ::Dropdown> {
public:
    explicit DropdownList(const QStringList& options = {});
    DropdownList& Value(int index);  // without notifying
};

// A number between bounds: minus, the field, plus, with the toolkit's InputFieldNumber on
// the row (hold to repeat, wheel steps, greyed ends). Bind takes the number component.
class NumberField : public Modifiers<NumberField, QWidget> {
public:
    NumberField(double min, double max, double step = 1);
    NumberField& Bind(QPointer<InputFieldNumber>& slot);
    using Modifiers<NumberField, QWidget>::Bind;
};

// A strip of text tabs (SimpleTabs) filled once with `tabs`; the first is chosen. Bind takes
// the tabs component, which refills with SetTabs.
class Tabs : public Modifiers<Tabs, QWidget> {
public:
    Tabs(std::vector<SimpleTabItem> tabs, std::function<void(const SimpleTabItem&)> onTab);
    Tabs& Bind(QPointer<SimpleTabs>& slot);
    using Modifiers<Tabs, QWidget>::Bind;
};

}
