/*
 * Creates the pre-session wizard, the post-session wizard and the questionnaire preview on one
 * shared panel and returns guarded pointers to them. Each goes through the same stages: build the
 * view, note its root, move the view into a controller, set the controller's data members and
 * attach it to that root. All three share one store and one recorder.
 */
#include "session/wizards/SessionWizards.h"

#include "engine/core/EngineObject.h"
#include "session/wizards/EadPreview.h"
#include "session/wizards/PostTraining.h"
#include "session/wizards/PostTrainingStore.h"
#include "session/wizards/PreTraining.h"
#include "training/recording/RecordedDataManager.h"
#include "ui/popups/PopupFrame.h"

namespace SessionWizards {
namespace {
// Over the arena and its HUD; the wizard's own popups above the wizard.
constexpr int kPanelOrder = 60;
constexpr int kPopupOrder = 70;
}

Parts Build(QWidget* view, std::shared_ptr<WizardStore> store, RecordedDataManager* recorder, QObject* exercise,
            QWidget* loader, std::shared_ptr<PostTrainingStore> postStore)
{
    Parts parts;
    // Without a view every pointer in the result is null, so callers have to test them.
    if (!view) return parts;
    QWidget* panel = PopupFrame::Layer(view, kPanelOrder, QStringLiteral("WizardsPanel"));
    QWidget* popups = PopupFrame::Layer(view, kPopupOrder, QStringLiteral("WizardPopups"));
    parts.panel = panel;

    TrainingPopupView pre = TrainingPopupView::Build(panel, QStringLiteral("PreTraining"));
    // Read before the move below, which hands the view over to the wizard.
    QWidget* preRoot = pre.root;
    auto* preTraining = new PreTraining(std::move(pre), popups);
    // PreTraining::Start reads these members, so they are set before the wizard is attached.
    preTraining->_dataManager = store;
    preTraining->_recordedDataManager = recorder;
    preTraining->_exercise = exercise;
    Engine::AttachComponent(preRoot, preTraining);
    parts.preTraining = preTraining;

    TrainingPopupView post = TrainingPopupView::Build(panel, QStringLiteral("PostTraining"));
    QWidget* postRoot = post.root;
    auto* postTraining = new PostTraining(std::move(post), popups);
    postTraining->_dataManager = store;
    postTraining->_recordedDataManager = recorder;
    postTraining->_postStore = std::move(postStore);
    Engine::AttachComponent(postRoot, postTraining);
    parts.postTraining = postTraining;

    TrainingPopupView shown = TrainingPopupView::Build(panel, QStringLiteral("EadPreview"));
    QWidget* previewRoot = shown.root;
    auto* preview = new EadPreview(std::move(shown));
    // The last use of store, so it can be moved; the two wizards above need their own copies.
    preview->_dataManager = std::move(store);
    preview->_recordedDataManager = recorder;
    preview->_loader = loader;
    Engine::AttachComponent(previewRoot, preview);
    parts.preview = preview;
    return parts;
}
}
