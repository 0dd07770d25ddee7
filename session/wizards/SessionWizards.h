#pragma once
// The training scene's wizards: the panel that frames them over the exercise, the
// pre-session and post-session wizards and the questionnaire preview, each closed until the scene's entry
// activates it for its launch mode.
#include <QPointer>
#include <QWidget>
#include <memory>

class EadPreview;
class PostTraining;
class PostTrainingStore;
class PreTraining;
class RecordedDataManager;
class WizardStore;

namespace SessionWizards {
struct Parts {
    QPointer<QWidget> panel;  // hidden; the entry shows it with a wizard
    QPointer<PreTraining> preTraining;
    QPointer<EadPreview> preview;
    QPointer<PostTraining> postTraining;
};

// Over `view` (the scene's view); `exercise` is activated when the pre-session wizard starts
// the run; `loader` shows while the preview goes back to the dashboard; `postStore` is the
// post-session wizard's (none: a wizard that counts no goal and refreshes nothing).
Parts Build(QWidget* view, std::shared_ptr<WizardStore> store, RecordedDataManager* recorder, QObject* exercise,
            QWidget* loader, std::shared_ptr<PostTrainingStore> postStore = nullptr);
}
