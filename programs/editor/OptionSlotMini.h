/*
 * Paints a session name over a tint taken from the designer. Init and AssignSlot may come in
 * either order: both end in Render, which does nothing until a designer is set, so a name assigned
 * early appears once Init runs.
 */
#pragma once
// A compact, read-only display of one session mode: its name on the mode's colour at half
// strength. No screen places it yet.
#include "programs/editor/Designer.h"

#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QPointer>

namespace ProgramManager {

struct OptionSlotMiniView {
    QPointer<Label> _sessionText;
    QPointer<Image> _slotImage;
};

class OptionSlotMini : public Behaviour {
    Q_OBJECT
public:
    explicit OptionSlotMini(OptionSlotMiniView built) : view(std::move(built)) {}
    const OptionSlotMiniView view;

    void Init(Designer* programManager)
    {
        _programManager = programManager;
        Render();
    }
    void AssignSlot(const QString& sessionName, bool isDefaultSession)
    {
        _sessionName = sessionName;
        _isDefaultSession = isDefaultSession;
        Render();
    }
    void Render()
    {
        if (!_programManager) return;
        view._sessionText->SetText(_sessionName);
        QColor tint = _isDefaultSession ? _programManager->DefaultSessionColor : _programManager->CustomSessionColor;
        // Halves the alpha of a copy, so 1.0 gives 0.5; a repeated render starts from the
        // designer's colour again and does not fade further.
        tint.setAlphaF(tint.alphaF() / 2);
        view._slotImage->SetColor(tint);
    }

private:
    QPointer<Designer> _programManager;
    QString _sessionName;
    bool _isDefaultSession = false;
};

}  // namespace ProgramManager
