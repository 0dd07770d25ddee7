/*
 * Runs the assessment result screen from its first display to the submission of the session. Start
 * wires the page and export buttons and draws the step circles; ShowPopup then fills in the
 * figures, begins caching the video and shows the current page. Page changes go through SetPage,
 * which either swaps at once or lets FadePage swap halfway through a fade. Both ways out call
 * SaveSession, whose outcome reaches OnSubmitted: success leads to the dashboard, failure to a
 * popup that can call SaveSession again. The _saving flag keeps submissions from overlapping.
 */
#include "session/assessment/AssessmentManager.h"

#include "core/SceneNames.h"
#include "core/data/BetaTesterFlag.h"
#include "core/net/APIUtils.h"
#include "core/shims/OpenURL.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/SavedDocuments.h"
#include "engine/widgets/CanvasGroup.h"
#include "session/assessment/AssessmentFigures.h"
#include "session/assessment/AssessmentSequence.h"
#include "training/hud/TrainingExitStore.h"
#include "training/recording/RecordedDataManager.h"
#include "training/submission/FailedSessionSubmitView.h"
#include "training/submission/KeepSessionAndSignOut.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/steps/StepCircle.h"
#include "ui/steps/StepDot.h"
#include "ui/toasts/ShowToast.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace Vexora::Assessment {
namespace {
constexpr float kToastSeconds = 8;
}

AssessmentManager::AssessmentManager(AssessmentView built, RecordedDataManager* recorder, QWidget* popupLayer)
    : view(std::move(built)),
      _recordedDataManager(recorder),
      _popupLayer(popupLayer)
{}

void AssessmentManager::Start()
{
    _started = true;
    // ClearVideoCache does nothing while this is empty, so before Start there is no folder to
    // clear.
    _mediaCacheDir = AppFolders::DataFolder() + "/Media/Assessment/";
    if (view._nextPageButton)
        view._nextPageButton->onClick.AddListener(this, [this] { SetPage(_currentPage + 1, true); });
    if (view._previousPageButton)
        view._previousPageButton->onClick.AddListener(this, [this] { SetPage(_currentPage - 1, true); });
    if (view._exportData) {
        view._exportData->onClick.AddListener(this, [this] { ExportDataCSV(); });
        view._exportData->setVisible(BetaTesterPort::Get().IsBetaTester());
    }
    DrawStepCircles();
    // Comes after DrawStepCircles, so that the circles already exist when the hover events are
    // assigned.
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(view.root);
}

void AssessmentManager::DrawStepCircles()
{
    // The QPointer turns null if a circle was destroyed elsewhere, and deleteLater leaves the
    // widget alive until control is back in the event loop.
    for (const QPointer<StepCircle>& circle : _stepCircles)
        if (circle && circle->Host()) circle->Host()->deleteLater();
    _stepCircles.clear();
    // A single page needs no circles. The list then stays empty, which is why SetPage checks each
    // index against its size.
    if (view._pages.size() < 2 || !view._stepCircleContainer) return;
    for (int i = 0; i < int(view._pages.size()); ++i) {
        StepCircle* circle = StepDot::Make(view._stepCircleContainer);
        circle->Init(i, [this](int index) { SetPage(index, true); });
        _stepCircles.push_back(circle);
    }
    // The other circles go dark without a fade; only the first one fades in.
    for (std::size_t i = 1; i < _stepCircles.size(); ++i) _stepCircles[i]->SetActive(false, 0);
    if (_stepCircles.front()) _stepCircles.front()->SetActive(true, _fadeDuration);
}

void AssessmentManager::ShowPopup(int targets, int duration, float speed)
{
    if (view.root) {
        if (QWidget* parent = view.root->parentWidget()) Engine::SetActive(parent, true);
        Engine::SetActive(view.root, true);
        view.root->raise();
    }
    if (view._close) {
        // ShowPopup can run more than once; without this, each run would add another listener to
        // the same button.
        view._close->onClick.RemoveAllListeners();
        view._close->onClick.AddListener(this, [this] { SaveSession(); });
    }
    if (view._targetsText) view._targetsText->SetText(QString::number(targets));
    if (view._durationText) view._durationText->SetText(QString::number(duration));
    if (view._speedText) view._speedText->SetText(SpeedText(speed));
    if (view._targetsMeter) view._targetsMeter->SetFillAmount(MeterFill(float(targets), _maxTargets, meterOffset));
    // With the default limits and offset, 8 of 8 fills the meter to 0.1 + 1 x 0.8 = 0.9.
    if (view._durationMeter) view._durationMeter->SetFillAmount(MeterFill(float(duration), _maxDuration, meterOffset));
    const QString url = view._assessmentSequence ? view._assessmentSequence->SequenceVideoUrl : QString();
    // Runs beside the screen: the popup does not wait for the download.
    if (!url.trimmed().isEmpty()) StartTask(CacheVideo(url));
    if (view._continue) {
        view._continue->SetText(ContinueText);
        view._continue->onClick.RemoveAllListeners();
        view._continue->onClick.AddListener(this, [this] { SaveSession(); });
    }
    if (view._programReadyDescription) view._programReadyDescription->SetText(ProgramReadyText);
    if (view._programListHeading) view._programListHeading->SetText(ListHeadingText);
    std::vector<Page>& pages = const_cast<std::vector<Page>&>(view._pages);
    if (pages.size() >= 3) pages[2].Title = ThirdPageTitle;
    // SwapPage hides only the page it leaves, so the other pages have to be hidden here first.
    for (int i = 0; i < int(pages.size()); ++i)
        if (i != _currentPage && pages[std::size_t(i)].PageGO) pages[std::size_t(i)].PageGO->setVisible(false);
    // With both indexes equal nothing is hidden; the call just sets the title, shows the page and
    // updates the buttons.
    SwapPage(_currentPage, _currentPage);
}

void AssessmentManager::SetPage(int index, bool animated)
{
    const int count = int(view._pages.size());
    // The buttons pass _currentPage plus or minus 1 unchecked and rely on this test at both ends.
    if (count == 0 || index == _currentPage || index < 0 || index >= count) return;
    const int from = _currentPage;
    if (from < int(_stepCircles.size()) && _stepCircles[std::size_t(from)])
        _stepCircles[std::size_t(from)]->SetActive(false, _fadeDuration);
    if (index < int(_stepCircles.size()) && _stepCircles[std::size_t(index)])
        _stepCircles[std::size_t(index)]->SetActive(true, _fadeDuration);
    // Changed before the fade begins, so a further click counts from the new page even though that
    // page appears only halfway through.
    _currentPage = index;
    _pageFade.Stop();
    if (!animated || !view._canvasGroup) {
        // A fade stopped partway leaves the page area partly transparent, so full opacity is
        // restored here.
        if (view._canvasGroup) CanvasGroup::On(view._canvasGroup)->SetAlpha(1);
        SwapPage(from, index);
        return;
    }
    _pageFade = StartTask(FadePage(from, index));
}

// Fades out, swaps at zero opacity and fades in, each half taking _fadeDuration / 2. At 0.1 s a
// half is 0.05 s, so 0.04 s into the first one alpha is 0.2. With a duration of 0 both loops are
// skipped and nothing is divided by zero. Unscaled time keeps the fade moving while the time scale
// is 0.
Task AssessmentManager::FadePage(int from, int to)
{
    CanvasGroup* group = CanvasGroup::On(view._canvasGroup);
    const double half = _fadeDuration / 2;
    double elapsed = 0;
    while (elapsed < half) {
        group->SetAlpha(float(1 - elapsed / half));
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
    }
    // The loop ends once the half is over, so its last alpha was still above 0; the swap must not
    // be seen.
    group->SetAlpha(0);
    SwapPage(from, to);
    elapsed = 0;
    while (elapsed < half) {
        group->SetAlpha(float(elapsed / half));
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
    }
    group->SetAlpha(1);
}

void AssessmentManager::SwapPage(int from, int to)
{
    const int count = int(view._pages.size());
    if (to < 0 || to >= count) return;
    if (from >= 0 && from < count && from != to && view._pages[std::size_t(from)].PageGO)
        Engine::SetActive(view._pages[std::size_t(from)].PageGO, false);
    const Page& page = view._pages[std::size_t(to)];
    if (view._title) view._title->SetText(page.Title);
    if (page.PageGO) Engine::SetActive(page.PageGO, true);
    // With three pages, page 0 shows only "next", page 1 both buttons and page 2 only "previous".
    if (view._previousPageButton) view._previousPageButton->setVisible(to > 0);
    if (view._nextPageButton) view._nextPageButton->setVisible(to < count - 1);
}

// Takes the address by value because the coroutine goes on after the caller's string is gone. On
// each failure it logs and leaves CachedSequenceVideoUrl unset.
Task AssessmentManager::CacheVideo(QString url)
{
    const ApiResult<QByteArray> bytes = co_await APIUtils::PlainDownload(url);
    if (!bytes) {
        // The video then streams from its address.
        qWarning().noquote() << "The assessment video " + url + " was not cached: " + bytes.Failure().message;
        co_return;
    }
    const QString name = CachedVideoName(url);
    // The order matters: the folder is created before the name is checked against it.
    if (name.isEmpty() || !QDir().mkpath(_mediaCacheDir) || !AppFolders::IsSafeRelativeName(_mediaCacheDir, name)) {
        qWarning().noquote() << "The assessment video " + url + " has no name to be cached under";
        co_return;
    }
    const QString path = _mediaCacheDir + name;
    QFile file(path);
    // A short write counts as a failure too, and the partial file is removed so that it can't be
    // taken for the whole video.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.Value()) != bytes.Value().size()) {
        qWarning().noquote() << "The assessment video could not be written to " + path + ": " + file.errorString();
        file.remove();
        co_return;
    }
    // Set last, so a path appears here only after the download, the name check and the write have
    // succeeded.
    CachedSequenceVideoUrl = path;
}

void AssessmentManager::ClearVideoCache()
{
    CachedSequenceVideoUrl.clear();
    // An empty path would make QDir mean the current working directory, and the loop below would
    // delete the files there.
    if (_mediaCacheDir.isEmpty()) return;
    QDir folder(_mediaCacheDir);
    if (!folder.exists()) return;
    // Removes every file in the folder, hidden ones included, and not just the current video;
    // subfolders stay.
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden)) folder.remove(file);
}

// Disabling and destroying may both happen to one screen; a second clearing finds no files and
// changes nothing.
void AssessmentManager::OnDisable() { ClearVideoCache(); }

void AssessmentManager::OnDestroy() { ClearVideoCache(); }

void AssessmentManager::SaveSession()
{
    // The continue button, the close button and the popup's resend all arrive here; while one
    // submission is open, further calls are dropped.
    if (_saving) return;
    _saving = true;
    if (view._loadingIcon) view._loadingIcon->setVisible(true);
    for (Button* button : {view._continue.data(), view._close.data()})
        if (button) button->SetInteractable(false);
    if (!_recordedDataManager) {
        // Without a recorder there is nothing to send, so this takes the ordinary failure path,
        // which also resets _saving and the buttons.
        OnSubmitted(false);
        return;
    }
    _recordedDataManager->SaveOpenTraining(false, QString());
    // The answer may come after the screen is gone, hence the WhileAlive wrapper around a callback
    // that uses this object.
    _recordedDataManager->SubmitRecordedData(WhileAlive(this, [this](bool ok) { OnSubmitted(ok); }));
}

void AssessmentManager::OnSubmitted(bool ok)
{
    _saving = false;
    if (ok) {
        // The time scale is global and would otherwise carry over into the next scene.
        Time::SetTimeScale(1);
        // The dashboard is loaded from the refresh's callback. That callback captures nothing, so
        // it does not depend on this screen. The buttons stay disabled meanwhile, as only a
        // failure enables them again.
        TrainingExitPort::Get().RefreshTraineeData([] { SceneManager::Get().LoadScene(SceneNames::EndUserDashboard); });
        return;
    }
    if (view._loadingIcon) view._loadingIcon->setVisible(false);
    // Unlike a dead end, the screen stays usable behind the popup: closing it sends again.
    for (Button* button : {view._continue.data(), view._close.data()})
        if (button) button->SetInteractable(true);
    // Made at the first failure and reused for later ones.
    if (!_failedSessionSubmitPopup && _popupLayer) _failedSessionSubmitPopup = FailedSessionSubmitView::Create(_popupLayer);
    if (!_failedSessionSubmitPopup) {
        qWarning("The assessment has no failed-submission popup: the session stays unsent");
        return;
    }
    _failedSessionSubmitPopup->ResubmitSession = WhileAlive(this, [this] { SaveSession(); });
    // Captures a QPointer to the recorder instead of this screen, so the pointer reads as null if
    // the recorder is destroyed first.
    _failedSessionSubmitPopup->CacheSession = [recorder = _recordedDataManager] {
        SessionKeeping::KeepSessionAndSignOut(recorder);
    };
    _failedSessionSubmitPopup->ShowPopup();
    // ShowPopup raised the screen above its siblings, so the popup's layer has to be raised in
    // turn.
    if (QWidget* root = _failedSessionSubmitPopup->PopupWidget())
        if (QWidget* layer = root->parentWidget()) layer->raise();
}

void AssessmentManager::ExportDataCSV()
{
    if (view._loadingIcon) view._loadingIcon->setVisible(true);
    if (view._exportData) view._exportData->SetInteractable(false);
    const QString name = ExportFileName(QDateTime::currentDateTime());
    // UTF-8: names in other alphabets stay readable.
    const QByteArray bytes = _recordedDataManager ? _recordedDataManager->GetSessionDataCSV().toUtf8() : QByteArray();
    const Result<QString> saved = SavedDocuments::Save(name, bytes);
    if (!saved) {
        qWarning().noquote() << "The assessment export was not saved: " + saved.Error();
        Toasts::Show(NotificationType::ERROR, NotSavedText.arg(saved.Error()), kToastSeconds);
    } else {
        OpenURL::OpenStatic(saved.Value());
        const QString folder = QFileInfo(saved.Value()).absolutePath();
        // Decides the wording: the Downloads text is used only if the file landed there, otherwise
        // the toast names the folder.
        const bool inDownloads = folder == QFileInfo(AppFolders::DownloadsFolder()).absoluteFilePath();
        Toasts::Show(NotificationType::SUCCESS, inDownloads ? DownloadsSavedText : DataFolderSavedText.arg(folder),
                     kToastSeconds);
    }
    // Both outcomes come through here, so a failed export can be tried again.
    if (view._loadingIcon) view._loadingIcon->setVisible(false);
    if (view._exportData) view._exportData->SetInteractable(true);
}
}
