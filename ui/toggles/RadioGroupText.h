#pragma once
// A one-of-many group of texts in the current language, optionally led by "None", that
// reports the index of the option turned on. Its options share one check-box group.
#include "engine/core/Behaviour.h"
#include "engine/widgets/ToggleGroup.h"
#include "records/MultiLanguageText.h"
#include "ui/toggles/RadioGroupTextOption.h"

#include <QPointer>
#include <functional>
#include <vector>

class RadioGroupText : public Behaviour {
    Q_OBJECT
public:
    // Makes one option in the container (the template); the default one when unset.
    std::function<RadioGroupTextOption*(QWidget* container)> OptionTemplate;
    QPointer<QWidget> _optionContainer;
    std::vector<QPointer<RadioGroupTextOption>> _options;
    bool _hasNoneOption = false;

    void Init(const std::vector<MultiLanguageText>& radioOptions, int selectedIndex, std::function<void(int)> callback,
              bool hasNoneOption);
    ToggleGroup* Group() const { return _group; }

protected:
    void Awake() override;

private:
    void Add(const QString& text, int index, const std::function<void(int)>& callback);
    QPointer<ToggleGroup> _group;
};
