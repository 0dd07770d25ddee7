#pragma once
// The trainee home's display-mode choice ("2D", "Anaglyph", "Active 3D"): three toggles that
// act as one choice through the configuration the training scene reads, and the quit button.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>

class EndUserDashBoardManager : public Behaviour {
    Q_OBJECT
public:
    QPointer<Toggle> toggleRender2D, toggleRenderAnaglyph, toggleRenderRender3D;

    // Stores the mode and sets each toggle on exactly when it is that mode's.
    void SetRenderMode(const QString& mode);
    // The toggles' handlers: a toggle turned on stores its mode; turned off it stores nothing.
    void SetRenderMode2D(bool on);
    void SetRenderModeAnaglyph(bool on);
    void SetRenderMode3D(bool on);
    static void CloseApp();

protected:
    void Start() override;
};
