#pragma once
// The programs page against the demo catalogue, opened on its session-mode page, for the
// session-mode list, the wizard's mode editor and the list-based group editor.
// Screenshots go to screenshots/programs-session-modes-*.png in the build tree.
#include "programs/sessionmodes/SessionList.h"

#include "engine/core/EngineObject.h"
#include "tests/programs/ProgramPageFixture.h"

class SessionModesFixture : public ProgramPageTest {
protected:
    // The page with its catalogue, on the session modes, rendered.
    void OpenModes(bool advanced = true)
    {
        Open(advanced);
        page->ChangeSelectionPage(1);
        Settle();
        list = Engine::GetComponent<ProgramManager::SessionList>(page->view.SelectionPages[1].data());
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->HasRenderedOnce());
    }
    ProgramManager::VXePtr Custom(const QString& instance) const
    {
        for (const auto& mode : page->catalogue.Data.VXe)
            if (mode->Instance == instance) return mode;
        return nullptr;
    }
    ProgramManager::VXePtr Preset(const QString& instance) const
    {
        for (const auto& mode : page->catalogue.Data.VXePreset)
            if (mode->Instance == instance) return mode;
        return nullptr;
    }
    void ShootModes(const QString& name) { Shoot("session-modes-" + name); }

    ProgramManager::SessionList* list = nullptr;
};
