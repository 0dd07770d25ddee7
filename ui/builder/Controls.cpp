/*
 * Wraps ready controls as builder items. The simple ones make one widget and set it up;
 * NumberField and Tabs put a component on a host widget, and their Bind looks that component up on
 * the host. Factories run before setups, so ranges and options are in place when a modifier such
 * as Value runs.
 */
#include "ui/builder/Controls.h"

#include "ui/builder/Builder.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/tabs/SimpleTabs.h"
#include "ui/theme/Metrics.h"

#include "engine/core/EngineObject.h"

namespace Builder {

// Radios of one group are given the same slot. The first one built finds it null and makes the
// group under its parent, or under itself when it has none; later ones join it. Being a QPointer,
// the slot turns null when the group is deleted, so a rebuild then makes a new one.
Radio& Radio::InGroup(QPointer<ToggleGroup>& group)
{
    QPointer<ToggleGroup>* slot = &group;
    return With([slot](::Toggle* toggle) {
        if (!*slot) *slot = new ToggleGroup(toggle->parentWidget() ? toggle->parentWidget() : toggle);
        toggle->SetGroup(*slot);
    });
}

SliderBar::SliderBar(float min, float max)
{
    SetFactory([min, max](QWidget* parent) -> QWidget* {
        auto* slider = new ::Slider(parent);
        slider->SetRange(min, max);
        return slider;
    });
}

SliderBar& SliderBar::Whole()
{
    return With([](::Slider* s) { s->SetWholeNumbers(true); });
}

SliderBar& SliderBar::Value(float value)
{
    return With([value](::Slider* s) { s->SetValueWithoutNotify(value); });
}

SliderBar& SliderBar::Style(const SliderStyle& style)
{
    return With([style](::Slider* s) { s->SetStyle(style); });
}

DropdownList::DropdownList(const QStringList& options)
{
    SetFactory([options](QWidget* parent) -> QWidget* {
        auto* dropdown = new ::Dropdown(parent);
        if (!options.isEmpty()) dropdown->AddOptions(options);
        return dropdown;
    });
}

DropdownList& DropdownList::Value(int index)
{
    return With([index](::Dropdown* d) { d->SetValueWithoutNotify(index); });
}

NumberField::NumberField(double min, double max, double step)
{
    SetFactory([min, max, step](QWidget* parent) -> QWidget* {
        auto* host = new QWidget(parent);
        QPointer<::Button> minus, plus;
        QPointer<InputField> field;
        // This Row needs no widget of its own, so its layout becomes the host's. The Spacer takes
        // the spare width and keeps the fixed-width controls together at the start.
        Row{PushButton(QStringLiteral("\u2212"), ButtonStyles::Secondary())
                .Name(QStringLiteral("DecreaseButton"))
                .FixedWidth(Sizes::StepperButton)
                .Bind(minus),
            Field(Styles::Field()).Name(QStringLiteral("NumberInput")).FixedWidth(Sizes::NumberInput).Bind(field),
            PushButton(QStringLiteral("+"), ButtonStyles::Secondary())
                .Name(QStringLiteral("IncreaseButton"))
                .FixedWidth(Sizes::StepperButton)
                .Bind(plus),
            Spacer()}
            .Spacing(Space::S)
            .Margins(Insets::None)
            .Fill(host);
        // Wired after Fill, which sets the three pointers.
        auto* number = Engine::AddComponent<InputFieldNumber>(host);
        number->Answer = field;
        number->_decreaseBtn = minus;
        number->_increaseBtn = plus;
        number->_min = min;
        number->_max = max;
        number->_step = step;
        return host;
    });
}

NumberField& NumberField::Bind(QPointer<InputFieldNumber>& slot)
{
    QPointer<InputFieldNumber>* target = &slot;
    return With([target](QWidget* host) { *target = Engine::GetComponent<InputFieldNumber>(host); });
}

namespace {
// The button's own text stays empty; the caption is the label laid over the pill.
QWidget* MakeTab(QWidget* parent)
{
    auto* tab = new ::Button(QString(), parent);
    tab->SetStyle(ButtonStyles::Ghost());
    tab->setFixedSize(Sizes::TabWidth, Sizes::TabHeight);
    Stack{Card(SurfaceStyles::Pill(), {}).Name(QStringLiteral("BackgroundUnselected")),
          Text({}, TextStyles::Label()).TextAlign(Qt::AlignCenter)}
        .Fill(tab);
    return tab;
}
}

// NeedWidget must go with AddSetup here, as there is no factory to force a widget. This setup is
// recorded first, so one added by Bind finds the component.
Tabs::Tabs(std::vector<SimpleTabs::Item> tabs, std::function<void(const SimpleTabs::Item&)> onTab)
{
    _arrange = Arrange::Row;
    _spacing = Space::XS_S;
    _margins = Insets::None;
    NeedWidget();
    AddSetup([tabs = std::move(tabs), onTab = std::move(onTab)](QWidget* strip) {
        auto* simple = Engine::AddComponent<SimpleTabs>(strip);
        simple->Template = MakeTab;
        simple->TextColorSelected = Palette::Accent();
        simple->TextColorUnselected = Palette::TextMuted();
        // Template and colours are already set when SetTabs runs; an empty list leaves the strip
        // without tabs.
        if (!tabs.empty()) simple->SetTabs(tabs, onTab);
    });
}

Tabs& Tabs::Bind(QPointer<SimpleTabs>& slot)
{
    QPointer<SimpleTabs>* target = &slot;
    return With([target](QWidget* strip) { *target = Engine::GetComponent<SimpleTabs>(strip); });
}

}
