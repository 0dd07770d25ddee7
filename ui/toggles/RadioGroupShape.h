#pragma once
// A one-of-many group built from records: options made from a template, one selected, read
// back by value. Put it on the group's widget; options go into _optionContainer.
#include "engine/core/Behaviour.h"
#include "ui/toggles/RadioGroupShapeOption.h"

#include <QPointer>
#include <functional>
#include <vector>

class RadioGroupShape : public Behaviour {
    Q_OBJECT
public:
    // Makes one option in the container (the template); the default one when unset.
    std::function<RadioGroupShapeOption*(QWidget* container)> OptionTemplate;
    QPointer<QWidget> _optionContainer;
    std::vector<QPointer<RadioGroupShapeOption>> _options;

    void Init(std::vector<RadioOptionInfo>& radioOptions, const QString& defaultValue);
    void SetDefaultValue(const QString& value);
    QString GetValue() const;
};
