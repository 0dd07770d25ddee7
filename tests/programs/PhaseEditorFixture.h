/*
 * Builds what a phase editor needs in order to run without a server or a sound device. SetUp
 * replaces the process-wide audio and toast ports, loads the catalogue, then makes the window, the
 * popup layer, the designer and the drag ghost. Editor adds an editor to the window and
 * initialises it with the shared designer. TearDown takes all of this apart again, so no port or
 * static object carries over into the next test. Derived tests must call both base methods if they
 * override them.
 */
#pragma once
// A phase editor (and, where asked, a second, read-only one) over a small catalogue of its
// own, in a shown window of the test scene, with the drag ghost and a silent audio source
// that counts the drop sounds.
#include "programs/catalogue/CatalogueModel.h"
#include "programs/editor/Designer.h"
#include "programs/editor/PhaseManager.h"
#include "programs/editor/PillDragged.h"
#include "programs/editor/PopupCreateEditPhase.h"
#include "programs/editor/QuestionnaireAllSlot.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"
#include "ui/toasts/ToastSink.h"

#include "engine/media/PersistentAudioHelper.h"
#include "engine/media/SilentAudioPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace EditorFixtureData {
// Targets and seconds are text because the response fields are; the preset flag ends up in
// IsDefault.
inline GetOrgProgramsResponseVXe Mode(const QString& instance, const QString& title, bool preset,
                                      const QString& targets = "4", const QString& seconds = "8")
{
    GetOrgProgramsResponseVXe mode;
    mode.Instance = instance;
    mode.sTitle = title;
    mode.iTargets = targets;
    mode.fTrialDuration = seconds;
    mode.IsDefault = preset;
    mode.bDeleted = "0";
    return mode;
}
inline GetOrgProgramsResponseEAD Questionnaire(const QString& instance, const QString& title, bool preset)
{
    GetOrgProgramsResponseEAD ead;
    ead.Instance = instance;
    // The same title in all three places keeps the shown text independent of the chosen language.
    ead.Title = MultiLanguageText(title, title, title);
    ead.IsDefault = preset;
    return ead;
}
// Options left out stay empty strings, so Group("vxe-core") offers a single mode and no
// questionnaire.
inline GetOrgProgramsResponseVXPPhGroups Group(const QString& o1, const QString& o2 = "", const QString& o3 = "",
                                               const QString& ead = "")
{
    GetOrgProgramsResponseVXPPhGroups g;
    g.Option1 = o1;
    g.Option2 = o2;
    g.Option3 = o3;
    g.sEADId = ead;
    return g;
}
inline GetOrgProgramsResponseVXPPh Phase(const QString& instance, const QString& title,
                                         std::vector<GetOrgProgramsResponseVXPPhGroups> groups)
{
    GetOrgProgramsResponseVXPPh phase;
    phase.Instance = instance;
    phase.sTitle = title;
    phase.SessionGroups = std::move(groups);
    return phase;
}
inline GetOrgProgramsResponseVXP Program(const QString& instance, std::vector<QString> phases)
{
    GetOrgProgramsResponseVXP program;
    program.Instance = instance;
    program.sTitle = instance;
    program.VXPPh = std::move(phases);
    return program;
}
}  // namespace EditorFixtureData

// Keeps the messages in order of arrival and ignores the other arguments, so tests compare text
// only.
class RecordToasts : public ToastSink {
public:
    void Show(NotificationType, const QString& message, float) override { texts << message; }
    QStringList texts;
};

// One editor as the designer page holds it: the phase column with its popup.
struct EditorUnderTest {
    ProgramManager::PhaseManagerView view;
    // The window owns the widget, so this pointer turns null by itself when TearDown deletes the
    // window, while the struct lives on in the editors list.
    QPointer<ProgramManager::PhaseManager> manager;
};

class PhaseEditorFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        qputenv("APP_ASSETS_DIR", APP_SOURCE_DIR "/assets");  // icons and the drop sound
        ASSERT_TRUE(audioFolder.isValid());
        // Clears what an earlier test left, then sets the folder and the player factory, so that
        // the helper starts with the silent player and never with a real one.
        PersistentAudioHelper::ResetForTests();
        PersistentAudioHelper::SetDataFolder(audioFolder.path());
        PersistentAudioHelper::SetPlayerFactory([] { return std::make_unique<SilentAudioPlayer>(); });
        ProgramManager::PillDragged::ResetForTests();
        toasts = std::make_shared<RecordToasts>();
        ToastSinkPort::Install(toasts);
        LoadCatalogue(DefaultCatalogue());
        window = new QWidget(CurrentScene().View());
        window->resize(1000, 900);
        layer = PopupFrame::Layer(window, 80, QStringLiteral("EditorPopups"));
        // The designer keeps working on this fixture's own catalogue through the pointer, so the
        // catalogue must outlive it.
        designer = std::make_unique<ProgramManager::Designer>(&catalogue);
        designer->PopupConfirm = PopupConfirmView::Create(layer, QStringLiteral("EditorConfirm"));
        ghost = ProgramManager::PillDragged::Create(window);
        QWidget* top = window->window();
        top->resize(1000, 900);
        top->show();
        top->activateWindow();
        // Handles the pending show and activation events before a test starts to press or drag.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        ToastSinkPort::Reset();
        // The editors in the window were given the bare designer pointer, so the window has to go
        // before the designer does. The base class comes last because its scene holds the window's
        // parent.
        delete window.data();
        designer.reset();
        ProgramManager::PillDragged::ResetForTests();
        PersistentAudioHelper::ResetForTests();
        EngineFixture::TearDown();
    }

    static GetOrgProgramsResponseData DefaultCatalogue()
    {
        using namespace EditorFixtureData;
        GetOrgProgramsResponseData data;
        data.VXePreset = {Mode("vxe-tempo", "Tempo", true, "5", "7"), Mode("vxe-core", "Core", true)};
        data.VXe = {Mode("vxe-drill", "Drill", false)};
        data.EADPreset = {Questionnaire("ead-q", "Q", true), Questionnaire("ead-r", "R", true),
                          Questionnaire("ead-s", "S", true)};
        // "Two" has a second group that offers a preset and one of the organisation's modes, and
        // "Empty" has no group at all. The phases are deliberately easy to tell apart by their
        // group counts: 2, 1 and 0.
        data.VXPPh = {Phase("ph-two", "Two", {Group("vxe-tempo"), Group("vxe-core", "vxe-drill")}),
                      Phase("ph-one", "One", {Group("vxe-core")}), Phase("ph-empty", "Empty", {})};
        return data;
    }
    void LoadCatalogue(GetOrgProgramsResponseData data) { catalogue.Load(std::move(data)); }

    // A new editor below the others; its panels go into the window.
    EditorUnderTest& AddEditor()
    {
        // Held by pointer so that its address stays the same when the list grows: the builder is
        // given references to both members, and callers keep the returned reference.
        auto editor = std::make_unique<EditorUnderTest>();
        auto* host = new QWidget(window);
        // The first editor starts at 120 and the second at 820, so in a window 900 high only the
        // top 80 pixels of the second are inside.
        host->setGeometry(0, 120 + 700 * int(editors.size()), 900, 700);
        using namespace Builder;
        Column{ProgramManager::PhaseManagerView::Item(editor->view, editor->manager, layer), Spacer()}.Fill(host);
        host->show();
        editors.push_back(std::move(editor));
        return *editors.back();
    }
    ProgramManager::PhaseManager* Editor(const GetOrgProgramsResponseVXP* program, bool preview = false)
    {
        ProgramManager::PhaseManager* manager = AddEditor().manager;
        manager->Init(designer.get(), program, preview);
        Settle();
        return manager;
    }
    void Settle()
    {
        // Several rounds, because handling one frame or event can queue work for the next.
        for (int i = 0; i < 3; ++i) {
            Step();
            QCoreApplication::processEvents();
        }
    }
    int Sounds() const
    {
        auto* helper = PersistentAudioHelper::Instance();
        // Without a helper nothing has been played, so the count is 0. The cast holds only because
        // SetUp installed a factory that makes this type of player.
        return helper ? int(static_cast<SilentAudioPlayer&>(helper->Source()).Played().size()) : 0;
    }
    void Shoot(const QString& name)
    {
        layer->raise();  // the popups over the editors made after them
        Settle();
        const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
        QDir().mkpath(dir);
        // A picture that cannot be saved fails the test, but lets it run on.
        EXPECT_TRUE(window->window()->grab().toImage().save(dir + "/phases-" + name + ".png"));
    }

    QTemporaryDir audioFolder;
    CatalogueModel catalogue;
    std::unique_ptr<ProgramManager::Designer> designer;
    QPointer<QWidget> window;
    QWidget* layer = nullptr;
    QPointer<ProgramManager::PillDragged> ghost;
    std::shared_ptr<RecordToasts> toasts;
    std::vector<std::unique_ptr<EditorUnderTest>> editors;
};
