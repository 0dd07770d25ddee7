#pragma once
// A read-only text popup: header, title and description; submitting only closes it.
#include "engine/widgets/Label.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

class PopupDetails : public PopupManager {
public:
    QPointer<Label> _headerTitle;
    QPointer<Label> _bodyTitle;
    QPointer<Label> _bodyDescription;

    using PopupManager::ShowPopup;
    void ShowPopup(const QString& headerTitle, const QString& bodyTitle, const QString& bodyDescription);

protected:
    void Submit() override { CancelFlow(true); }
};
