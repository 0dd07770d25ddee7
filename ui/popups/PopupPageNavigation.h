#pragma once
// The page-jump popup of the paged tables: a whole number between a minimum and a maximum.
// A text that is no whole number keeps the popup open with its buttons back.
#include "engine/core/Callback.h"
#include "engine/widgets/InputField.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>
#include <functional>

class PopupPageNavigation : public PopupManager {
public:
    QPointer<InputField> _input;

    using PopupManager::ShowPopup;
    void ShowPopup(int min, int max, int current, std::function<void(int)> onSubmit);
    int Minimum() const { return _min; }
    int Maximum() const { return _max; }

protected:
    void Submit() override;

private:
    int Clamp(int value) const;
    Callback<int> _onSubmit;
    int _min = 1;
    int _max = 1;
};
