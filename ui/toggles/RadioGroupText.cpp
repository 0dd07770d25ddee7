/*
 * Builds text options that share one ToggleGroup and hands each the caller's callback with its
 * index. Init retires the old options, adds the new ones in order, switches them all off silently
 * and then turns the chosen one on. The callbacks are attached before that last step, so the
 * initial choice goes through the same notice path as a later click.
 */
#include "ui/toggles/RadioGroupText.h"

#include "engine/core/EngineObject.h"

#include <QLayout>

void RadioGroupText::Awake()
{
    if (!_group) _group = new ToggleGroup(this);
}

void RadioGroupText::Add(const QString& text, int index, const std::function<void(int)>& callback)
{
    QWidget* container = _optionContainer;
    RadioGroupTextOption* option =
        OptionTemplate ? OptionTemplate(container) : RadioGroupTextOption::CreateDefault(container);
    if (!option) return;
    if (auto* w = qobject_cast<QWidget*>(option->Host())) {
        if (container->layout()) container->layout()->addWidget(w);
        Engine::SetActive(w, true);
    }
    option->Init(_group, text, index, callback);
    _options.push_back(option);
}

void RadioGroupText::Init(const std::vector<MultiLanguageText>& radioOptions, int selectedIndex,
                          std::function<void(int)> callback, bool hasNoneOption)
{
    // Awake and Init both check, so whichever runs first makes the group.
    if (!_group) _group = new ToggleGroup(this);
    if (!_optionContainer) return;
    // A second Init replaces the options instead of adding to them.
    for (const auto& old : _options)
        if (old && old->Host()) {
            auto* w = qobject_cast<QWidget*>(old->Host());
            // An old box leaves the group before the new ones join, so it cannot take part in
            // their selection while it awaits destruction.
            if (old->_toggle) old->_toggle->SetGroup(nullptr);
            if (w) {
                Engine::SetActive(w, false);
                Engine::Destroy(w);
            }
        }
    _options.clear();
    _hasNoneOption = hasNoneOption;
    int index = 0;
    // "None" takes index 0 and moves the texts up by one: the first text then reports 1.
    if (hasNoneOption) Add(QStringLiteral("None"), index++, callback);
    for (const MultiLanguageText& text : radioOptions) Add(text.GetCurrentLangText(), index++, callback);

    for (const auto& option : _options)
        if (option && option->_toggle) option->_toggle->SetIsOnWithoutNotify(false);
    // With four options, -1 or 4 falls back to 0. With none, the check below fails and nothing is
    // selected.
    const int chosen = selectedIndex >= 0 && selectedIndex < int(_options.size()) ? selectedIndex : 0;
    if (chosen < int(_options.size()) && _options[std::size_t(chosen)]) _options[std::size_t(chosen)]->SetValue(true);
}
