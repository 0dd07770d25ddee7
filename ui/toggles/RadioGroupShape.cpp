/*
 * Turns caller records into option widgets and keeps weak pointers to them in _options. Init
 * clears the container, builds and fills each option, and only then selects the default, since the
 * lookup needs the options' values. The options switch each other off themselves; this class only
 * starts a selection and reads IsOn back.
 */
#include "ui/toggles/RadioGroupShape.h"

#include "engine/core/EngineObject.h"
#include "ui/cursor/PointerCursor.h"

#include <QLayout>

void RadioGroupShape::Init(std::vector<RadioOptionInfo>& radioOptions, const QString& defaultValue)
{
    QWidget* container = _optionContainer;
    if (!container) return;
    for (QObject* child : container->children())
        if (auto* w = qobject_cast<QWidget*>(child)) {
            // Hidden at once, gone at the end of the frame.
            Engine::SetActive(w, false);
            Engine::Destroy(w);
        }
    _options.clear();
    for (RadioOptionInfo& record : radioOptions) {
        RadioGroupShapeOption* option =
            OptionTemplate ? OptionTemplate(container) : RadioGroupShapeOption::CreateDefault(container);
        if (!option) continue;
        if (auto* w = qobject_cast<QWidget*>(option->Host())) {
            if (container->layout()) container->layout()->addWidget(w);
            Engine::SetActive(w, true);
        }
        _options.push_back(option);
        // May fill a blank Value from the Title, so a record titled "Red" without a value is found
        // by the default "Red".
        option->Init(record);
    }
    SetDefaultValue(defaultValue);
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(container);
}

void RadioGroupShape::SetDefaultValue(const QString& value)
{
    // The first match wins among duplicate values. OnSelect also runs the record's own callback,
    // so setting a default notifies the caller.
    for (const auto& option : _options)
        if (option && option->radioOptionInfo.Value == value) {
            option->OnSelect(true);
            return;
        }
    // An unknown value falls back to the first live option; with no options nothing is selected.
    for (const auto& option : _options)
        if (option) {
            option->OnSelect(true);
            return;
        }
}

QString RadioGroupShape::GetValue() const
{
    for (const auto& option : _options)
        if (option && option->IsOn) return option->radioOptionInfo.Value;
    return QStringLiteral("");
}
