#pragma once
// The switch buttons between the organisation and the trainee dashboard. Each switch loads
// the other dashboard in the background, runs the user-data fetch on this component and
// lets the scene in only once the fetch has called back.
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QWidget>

class SwitchDashboard : public Behaviour {
public:
    SwitchDashboard() = default;

    // Set by the scene set-up.
    QPointer<QWidget> BackButton;
    QPointer<QWidget> SwitchLoadingIcon;
    QPointer<QWidget> Loader;

    // To the trainee dashboard: the own one, or the impersonated trainee's.
    void SwitchToEndUserDashboard();
    // Back to the organisation dashboard; true ends the impersonation.
    void SwitchToOrgDashboard(bool stopImpersonating);

private:
    static void Show(const QPointer<QWidget>& widget, bool show);
};
