/*
 * Keeps three toggles in step with one stored rendering mode. A toggle turned on goes through its
 * handler to SetRenderMode, which stores the mode and then sets all three silently, so the other
 * two go off without their handlers running.
 */
#include "dashboards/widgets/EndUserDashBoardManager.h"

#include "core/shims/AppWindow.h"
#include "dashboards/DashboardStore.h"

namespace {
// These strings are both stored and compared, so after a change to one, a mode stored earlier
// would match no toggle.
const QString k2D = QStringLiteral("2D");
const QString kAnaglyph = QStringLiteral("Anaglyph");
const QString k3D = QStringLiteral("Active 3D");
}

void EndUserDashBoardManager::Start()
{
    if (toggleRender2D) toggleRender2D->onValueChanged.AddListener(this, [this](bool on) { SetRenderMode2D(on); });
    if (toggleRenderAnaglyph)
        toggleRenderAnaglyph->onValueChanged.AddListener(this, [this](bool on) { SetRenderModeAnaglyph(on); });
    if (toggleRenderRender3D)
        toggleRenderRender3D->onValueChanged.AddListener(this, [this](bool on) { SetRenderMode3D(on); });
    // Brings the toggles to the stored mode; a string that is none of the three leaves them all
    // off.
    SetRenderMode(DashboardStorePort::Get().RenderingMode());
}

void EndUserDashBoardManager::SetRenderMode(const QString& mode)
{
    DashboardStorePort::Get().SetRenderingMode(mode);
    // Without notifying: the toggles show the stored mode, they do not choose it again.
    if (toggleRender2D) toggleRender2D->SetIsOnWithoutNotify(mode == k2D);
    if (toggleRenderAnaglyph) toggleRenderAnaglyph->SetIsOnWithoutNotify(mode == kAnaglyph);
    if (toggleRenderRender3D) toggleRenderRender3D->SetIsOnWithoutNotify(mode == k3D);
}

void EndUserDashBoardManager::SetRenderMode2D(bool on)
{
    if (on) SetRenderMode(k2D);
}

void EndUserDashBoardManager::SetRenderModeAnaglyph(bool on)
{
    if (on) SetRenderMode(kAnaglyph);
}

void EndUserDashBoardManager::SetRenderMode3D(bool on)
{
    if (on) SetRenderMode(k3D);
}

void EndUserDashBoardManager::CloseApp() { QuitApp::Quit(); }
