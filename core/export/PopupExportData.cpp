/*
 * Runs the export dialog from opening to saved file. Start hooks up the toggles and fetches the
 * questionnaire list once; ShowPopup stores the selection that the later submit sends. Submit
 * collects the ticked questionnaires and starts Export, which waits for the hub's reply and gives
 * it to OnExportReply to decode, save and open. The questionnaire rows and EADs share their order,
 * and Submit relies on that to turn ticks into ids.
 */
#include "core/export/PopupExportData.h"

#include "core/data/DataManager.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "core/shims/OpenURL.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/platform/SavedDocuments.h"
#include "ui/theme/TextStyles.h"

#include <QDebug>
#include <QLocale>

namespace {
void Show(QWidget* widget, bool on)
{
    // Widgets of the view may be absent, so a null one is skipped here rather than at each call.
    if (widget) Engine::SetActive(widget, on);
}

bool On(const QPointer<Toggle>& toggle) { return toggle && toggle->IsOn(); }

// Child `index` + 1 of the container, or a copy of the template (child 0) made by `make`.
QWidget* RowOf(std::unique_ptr<ListContainer>& list, QWidget* container, int index,
               const std::function<QWidget*(QWidget*)>& make)
{
    if (!container) return nullptr;
    // The list is created on first use, so it stays null until a row has been asked for; the
    // callers check for that before they trim or count.
    if (!list) list = std::make_unique<ListContainer>(container, make);
    return list->Row(index);
}

QWidget* NameRow(QWidget* parent)
{
    auto* label = new Label({}, parent);
    label->SetFontPixelSize(TextStyles::Body().pixelSize);
    label->SetColor(TextStyles::Body().color);
    return label;
}

QWidget* QuestionnaireRow(QWidget* parent)
{
    auto* toggle = new Toggle({}, parent);
    toggle->SetLook(Toggle::Look::Checkbox);
    return toggle;
}
}

std::optional<QByteArray> PopupExportData::DecodeStrictBase64(const QString& text)
{
    // Empty text would decode without an error and end up as an empty file, so it counts as no
    // spreadsheet.
    if (text.isEmpty()) return std::nullopt;
    // Tested before the conversion, because the result of toLatin1 is undefined for characters
    // outside Latin-1.
    for (QChar c : text)
        if (c.unicode() > 127) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
}

QString PopupExportData::FileNameFor(const QDateTime& localTime)
{
    return "VXO-Export-" + QLocale().toString(localTime, QStringLiteral("MM_dd_yyyy_HH_mm_ss")) + ".xlsx";
}

void PopupExportData::Start()
{
    PopupManager::Start();
    if (view.ToggleSessionOnly)
        view.ToggleSessionOnly->onValueChanged.AddListener([this](bool on) { ShowQuestionnaireSection(on); });
    // All three toggles lead to the same method, which reads the toggles' state itself, so it
    // doesn't matter which one reports first.
    for (Toggle* other : {view.ToggleQuestionnaireOnly.data(), view.ToggleBoth.data()})
        if (other) other->onValueChanged.AddListener([this](bool on) { ShowQuestionnaireSection(on); });
    // The starting state comes from the toggles, since ShowQuestionnaireSection acts only on a
    // difference from this flag.
    isQuestionnaireSectionOpen = On(view.ToggleBoth) || On(view.ToggleQuestionnaireOnly);
    Show(view.QuestionnairesPanelAnim, isQuestionnaireSectionOpen);
    if (areEADsFetched) return;

    DataManager* store = DataManager::Instance();
    if (!store) return;
    // The request runs on the data store and can outlast the popup; WhileAlive keeps the handlers
    // from touching a popup that is gone. The list is filled right here because the popup may
    // already be open when the reply comes.
    auto listed = WhileAlive(this, [this](EADListResponse reply) {
        EADs = reply.Data;
        areEADsFetched = true;
        FillQuestionnaireList();
        Show(view.LoaderQuestionnaire, false);
    });
    auto failed = WhileAlive(this, [this](const HttpReply&) { Show(view.LoaderQuestionnaire, false); });
    store->RunTask(APIUtils::RunRequest<EADListResponse>(ApiCallType::GET, QStringLiteral("Admin/GetOrgEADs"),
                                                         CallOptions().Store(store), listed, failed));
}

void PopupExportData::FillQuestionnaireList()
{
    int row = 0;
    for (const EADListResponseData& ead : EADs) {
        // The row number advances even when a row can't be used, so that row i keeps matching
        // EADs[i].
        auto* toggle = qobject_cast<Toggle*>(RowOf(_questionnaires, view.QuestionnaireList, row++, QuestionnaireRow));
        if (!toggle) continue;
        toggle->SetText(ead.Title ? ead.Title->en : QString());
        // Rows are reused between openings, so an earlier tick has to be cleared; doing it without
        // notification keeps listeners from running.
        toggle->SetIsOnWithoutNotify(false);
        Engine::SetActive(toggle, true);
    }
    if (_questionnaires) _questionnaires->Trim(row);
}

void PopupExportData::ShowPopup(const QString& title, const QString& type, const QStringList& itemNames,
                                const QStringList& instances, const QString& sort, bool allSelected,
                                const QString& filter)
{
    Show(view.LoaderQuestionnaire, true);
    Show(view.LoaderSubmit, false);
    if (SubmitButton) SubmitButton->SetInteractable(true);
    tableType = type;
    itemsInstances = instances;
    sortBy = sort;
    areAllSelected = allSelected;
    allSelectedFilter = filter;
    PopulateLeftSide(itemNames);
    if (view.leftSectionTitle) view.leftSectionTitle->SetText(title);
    // A list fetched earlier is filled again, which also clears its ticks. Otherwise the loader
    // stays visible until the handlers set up in Start hide it.
    if (areEADsFetched) {
        FillQuestionnaireList();
        Show(view.LoaderQuestionnaire, false);
    }
    PopupManager::ShowPopup();
}

void PopupExportData::PopulateLeftSide(const QStringList& items)
{
    int row = 0;
    for (const QString& name : items) {
        auto* label = qobject_cast<Label*>(RowOf(_names, view.ContentLeftSection, row++, NameRow));
        if (!label) continue;
        label->SetText(name);
        Engine::SetActive(label, true);
    }
    if (_names) _names->Trim(row);
}

void PopupExportData::ShowQuestionnaireSection(bool)
{
    // The argument is ignored because one toggle's value doesn't settle the matter: on a change
    // from "both" to "questionnaires only", one toggle reports false, yet the section must stay
    // open.
    const bool open = On(view.ToggleBoth) || On(view.ToggleQuestionnaireOnly);
    if (open == isQuestionnaireSectionOpen) return;
    Show(view.QuestionnairesPanelAnim, open);
    isQuestionnaireSectionOpen = open;
}

void PopupExportData::Submit()
{
    Show(view.LoaderSubmit, true);
    QStringList chosen;
    // Bounded by the rows in use as well as by the records, so neither a trimmed row nor a missing
    // record is read. If no list was ever built, nothing is chosen.
    for (int i = 0; _questionnaires && i < _questionnaires->VisibleCount() && i < static_cast<int>(EADs.size()); ++i) {
        auto* toggle = qobject_cast<Toggle*>(_questionnaires->Row(i));
        if (toggle && toggle->IsOn()) chosen << EADs[static_cast<std::size_t>(i)].Instance;
    }
    const bool exportQuestionnaires = On(view.ToggleQuestionnaireOnly) || On(view.ToggleBoth);
    const bool exportSessions = On(view.ToggleSessionOnly) || On(view.ToggleBoth);
    // Ticks survive when the section closes, so they are dropped here if only sessions are
    // exported.
    if (!exportQuestionnaires) chosen.clear();

    DataEditManager* hub = DataEditManager::Instance();
    // No reply would ever arrive to hide the loader, so the submit is ended here.
    if (!hub) {
        Show(view.LoaderSubmit, false);
        PostSubmit();
        return;
    }
    StartTask(Export(hub, std::move(chosen), exportQuestionnaires, exportSessions));
}

Task PopupExportData::Export(DataEditManager* hub, QStringList questionnaires, bool withQuestionnaires,
                             bool withSessions)
{
    // The selection is copied into the task, so a later ShowPopup can't change it during the wait.
    const Selection selection{itemsInstances, areAllSelected, allSelectedFilter};
    // The popup's own task: closed meanwhile, it hears nothing more.
    const std::optional<GenericResponse> reply = co_await AwaitWrite<GenericResponse>([&](auto done) {
        // AwaitWrite calls this lambda at once, before the task is suspended, so capturing by
        // reference is fine here.
        return hub->ExportData(tableType, selection, TimeDropdown.calendarFrom, TimeDropdown.calendarTo,
                               withQuestionnaires, withSessions, questionnaires, sortBy, done);
    });
    if (reply) OnExportReply(*reply);
}

void PopupExportData::OnExportReply(const GenericResponse& reply)
{
    if (reply.Result == QLatin1String("Success")) {
        // Text that can't be decoded becomes a failed result, so it takes the same path as a
        // failed save: the log gets the exact reason and the user a general message.
        const std::optional<QByteArray> bytes = DecodeStrictBase64(reply.Data);
        const Result<QString> saved = bytes ? SavedDocuments::Save(FileNameFor(Now()), *bytes)
                                            : Result<QString>::Fail("the spreadsheet in the reply is not Base64");
        if (saved) {
            OpenURL::OpenStatic(saved.Value());
            ApiHooks::ShowToast(ToastLevel::SUCCESS, SavedText, 8);
        } else {
            qWarning().noquote() << "The exported spreadsheet could not be saved: " + saved.Error();
            ApiHooks::ShowToast(ToastLevel::ERROR, QStringLiteral("The exported document could not be saved."), 8);
        }
    } else if (!reply.Message.isEmpty()) {
        ApiHooks::ShowToast(ToastLevel::ERROR, reply.Message, 8);
    }
    // Reached after a success, a failed save and a refusal alike, so the loader goes away whatever
    // the service answered.
    Show(view.LoaderSubmit, false);
    PostSubmit();
}
