/*
 * Imports members from a CSV file: the user picks a file, it is validated and read, its text is
 * posted, and the answer decides what follows. Invitations refresh the tables and close the popup,
 * while created members lead to a dialog that offers their login information as a sheet. The
 * chosen path is the state that links picking and submitting, and it is cleared only once the
 * server has accepted the file. Members and trainers share this path but differ in their checks,
 * request and messages.
 */
#include "admin/popups/MemberImport.h"

#include "admin/popups/MemberFormFields.h"
#include "core/net/APIUtils.h"
#include "core/edit/DataEditManager.h"
#include "engine/platform/CSVWriter.h"
#include "engine/platform/FileHelper.h"
#include "engine/platform/Opener.h"
#include "records/Json.h"
#include "ui/ValidationUtils.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/theme/ThemePalette.h"
#include "ui/toasts/ShowToast.h"

#include <QDebug>

namespace {
void Error(const QString& text) { Toasts::Show(NotificationType::ERROR, text, 8); }
void Success(const QString& text) { Toasts::Show(NotificationType::SUCCESS, text, 8); }
const QString kSelectFile = QStringLiteral("Please select a valid CSV file");
}

// The popup and the view are held by reference, so both must outlive this object.
MemberImport::MemberImport(PopupManager& popup, const MemberImportView& view, Kind kind)
    : _popup(popup),
      _view(view),
      _kind(kind)
{}

// Old listeners are removed first, so wiring the buttons again does not make one click act twice.
void MemberImport::WireButtons()
{
    if (_view.ImportFileBtn) {
        _view.ImportFileBtn->onClick.RemoveAllListeners();
        _view.ImportFileBtn->onClick.AddListener(&_popup, [this] { UploadFileHandler(); });
    }
    if (_view.SubmitUploadedFileBtn) {
        _view.SubmitUploadedFileBtn->onClick.RemoveAllListeners();
        _view.SubmitUploadedFileBtn->onClick.AddListener(&_popup, [this] { SubmitUploadedFile(); });
    }
}

// The buttons read `mediaUrl` when clicked, not when wired. The template paths begin with a slash,
// so the base address is expected without one at its end.
void MemberImport::WireTemplates(const QString& templateHost, bool offline, const QString& isolatedMediaUrl)
{
    mediaUrl = offline ? isolatedMediaUrl : templateHost;
    const auto wire = [this](Button* button, const char* path) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        const QString file = QString::fromLatin1(path);
        button->onClick.AddListener(&_popup, [this, file] { Opener::Open(mediaUrl + file); });
    };
    wire(_view.DownloadInvitePackageButton, "/UploadTemplates/InviteUserPackageTemplate.xlsx");
    wire(_view.DownloadCreatePackageButton, "/UploadTemplates/CreateUserPackageTemplate.xlsx");
    wire(_view.DownloadInviteRegularButton, "/UploadTemplates/InviteUserTemplate.xlsx");
    wire(_view.DownloadCreateRegularButton, "/UploadTemplates/CreateUserTemplate.xlsx");
    wire(_view.DownloadInviteButton, "/UploadTemplates/InviteTrainerTemplate.xlsx");
    if (offline && _kind == Kind::Members) {
        if (_view.DownloadTemplateText)
            _view.DownloadTemplateText->SetText(QStringLiteral("1. Download the .xlxs template below."));
        if (_view.InviteTemplateRegularSection) _view.InviteTemplateRegularSection->setVisible(false);
        if (_view.InviteTemplatePackageSection) _view.InviteTemplatePackageSection->setVisible(false);
    }
}

QString MemberImport::ShownName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return cut < 0 ? path : path.mid(cut + 1);
}

void MemberImport::UploadFileHandler()
{
    const std::optional<QString> chosen = FileHelper::GetFileFromUser(
        QStringLiteral("Open Template"), QStringLiteral("CSV Files"), {QStringLiteral("csv")});
    // Cancelling the file dialog keeps the file chosen before, together with its label.
    if (!chosen) return;
    QString path = *chosen;
    path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (_view.FilenameLabel) _view.FilenameLabel->SetText(ShownName(path));
    // The path is stored exactly as the dialog returned it; the altered copy serves only the
    // label.
    uploadedFileString = *chosen;
}

void MemberImport::Clear()
{
    // Null rather than merely empty, because the trainer import recognises a missing choice by
    // isNull().
    uploadedFileString = QString();
    if (_view.FilenameLabel) _view.FilenameLabel->SetText(QString());
}

QString MemberImport::ErrorText(int line, const QString& offending)
{
    const QString colour = Palette::RichTextName(Palette::ImportErrorText()).toLower();
    return QStringLiteral("There are error(s) with the file:\n\nLine ") + QString::number(line) +
           ":\n<color=" + colour + ">" + offending +
           "</color>\n\nCommon errors are:\n1.There is a typo in the email or status\n"
           "2.It was not saved in CSV (comma delimited) format";
}

// The first row comes from splitting SheetHeader at its commas, so its columns must stay in the
// same order as the values listed below. With nobody created, the sheet has only this row.
QList<QStringList> MemberImport::SheetRows(const std::vector<ImportUsersCSV>& created)
{
    QList<QStringList> rows{SheetHeader.split(',')};
    for (const ImportUsersCSV& c : created)
        rows.push_back({c.FirstName, c.LastName, c.UserId, c.Password, c.DownloadUrl});
    return rows;
}

void MemberImport::SetSending(bool sending)
{
    if (_view.LoaderUploadInput) _view.LoaderUploadInput->setVisible(sending);
}

void MemberImport::SubmitUploadedFile()
{
    const bool members = _kind == Kind::Members;
    // The member import also refuses a path made of blanks, while the trainer import refuses only
    // a null one.
    if (members ? uploadedFileString.trimmed().isEmpty() : uploadedFileString.isNull()) return Error(kSelectFile);
    Button* send = _view.SubmitUploadedFileBtn;
    if (members && send) send->SetInteractable(false);
    // Every early exit after this point has to call this, or the member import's button stays
    // disabled. Once the request starts, Send() enables it instead.
    const auto giveBack = [send] {
        if (send) send->SetInteractable(true);
    };

    bool passed = false;
    int rows = 0;
    // The callback writes to locals that are read straight afterwards, so it has to run before the
    // validator returns. If it is not called, `passed` stays false and nothing is sent.
    ValidationUtils::ValidateImportUserCSV(uploadedFileString, [&](bool ok, int line, const QString& text, int count) {
        passed = ok;
        rows = count;
        // A failure with a negative line number has no line to quote, so no dialog opens for it.
        if (ok || line < 0 || !Confirm) return;
        Confirm->ShowPopup(ErrorText(line, text), WarningColor::Red, QStringLiteral("OK"), true, true,
                           members ? &_popup : nullptr, true);
        MemberFormFields::OverAsking(Confirm);
    });
    if (!passed) return giveBack();

    const std::optional<QByteArray> bytes = FileHelper::GetBytesFromPath(uploadedFileString);
    if (!bytes) {
        if (!members)
            qWarning().noquote() << "Error parsing csv: the file" << ShownName(uploadedFileString) << "cannot be read";
        Error(QStringLiteral("Unable to open the file, make sure it isn't currently open in any other program"));
        return giveBack();
    }
    if (bytes->isEmpty()) {
        Error(kSelectFile);
        return giveBack();
    }
    _popup.StartTask(Send(*bytes, rows));
}

// The bytes are taken by value because the coroutine outlives the caller's buffer while it waits
// for the reply. `rows` is the validator's count, used only to word the result.
Task MemberImport::Send(QByteArray bytes, int rows)
{
    const bool members = _kind == Kind::Members;
    PostImportUsers body;
    body.Content = QString::fromUtf8(bytes);
    SetSending(true);
    const QString path =
        members ? QStringLiteral("admin/ImportUsers") : QStringLiteral("admin/ImportUsers&inviteTrainers=true");
    ApiResult<ImportUsersResponse> reply = co_await APIUtils::Post<ImportUsersResponse>(
        path, CallOptions().Json(QString::fromStdString(ToJsonText(body))));
    // Undone before the reply is examined, so every outcome hides the loader and gives the button
    // back.
    SetSending(false);
    if (_view.SubmitUploadedFileBtn) _view.SubmitUploadedFileBtn->SetInteractable(true);
    if (!reply) co_return;  // the runner said why
    const ImportUsersResponse& answer = reply.Value();
    // A refusal returns before Clear(), so the chosen file stays and can be submitted again.
    if (answer.Result == QLatin1String("Fail")) {
        Error(answer.Message.trimmed().isEmpty() ? DataEditManager::SomethingWentWrongText : answer.Message);
        co_return;
    }
    Clear();
    const QString type = answer.Data ? answer.Data->Type : QString();
    const int notAdded = answer.Data ? answer.Data->NbOfUsersNotAdded : 0;
    const QString noun = members ? QStringLiteral("users") : QStringLiteral("trainers");
    if (type == QLatin1String("InviteUsers")) {
        // With 10 rows and 3 not added, the other branch reports "7/10 users were invited
        // successfully".
        if (notAdded <= 0)
            Success(members ? QStringLiteral("User(s) have been sent a confirmation email")
                            : QStringLiteral("Trainer(s) have been sent a confirmation email"));
        else Success(QStringLiteral("%1/%2 %3 were invited successfully").arg(rows - notAdded).arg(rows).arg(noun));
        // Invited members refresh only the users table, while invited trainers refresh all of
        // them.
        if (Refetch) (*Refetch)(members ? int(MemberTable::Users) : MemberTablesRefetch::All);
        _popup.HidePopup(true);
        co_return;
    }
    if (!members) {
        Error(QStringLiteral("Something went wrong. Could not add trainer(s)"));
        co_return;
    }
    // The type can match only if it came from `answer.Data`, so using the data here needs no
    // further check. The popup stays open for the download dialog.
    if (type == QLatin1String("CreateUsers")) OnCreated(answer.Data->CSVOutput);
}

void MemberImport::OnCreated(const std::vector<ImportUsersCSV>& created)
{
    // Comes before the dialog check, so the new members appear in the tables even when no dialog
    // can be shown.
    if (Refetch) (*Refetch)(MemberTablesRefetch::All);
    if (!Confirm) return;
    // The listener keeps its own copy of these rows, because `created` belongs to a reply that is
    // gone by the time the user answers.
    const QList<QStringList> rows = SheetRows(created);
    Confirm->ShowPopup(QStringLiteral("Your users have been created.\nDownload, save, and share the login and download "
                                      "information with them."),
                       WarningColor::Hidden, QStringLiteral("DOWNLOAD"), true, true, &_popup, true);
    MemberFormFields::OverAsking(Confirm);
    // The sheet holds initial passwords: it is written only when asked for.
    Confirm->OnContinue.AddListener(&_popup, [this, rows] {
        const Result<QString> written = CSVWriter::WriteSheet(SheetName, rows);
        // A failed write returns before OpenCSV(), so the popup is not closed and no success is
        // announced.
        if (!written) {
            qWarning().noquote() << "The created-users sheet was not written:" << written.Error();
            Error(QStringLiteral("The login information could not be saved: ") + written.Error());
            return;
        }
        _popup.StartTask(OpenCSV(written.Value()));
    });
}

// The path is a copy because the coroutine is suspended at the wait, after the listener's result
// has gone. Closing the popup comes last, once the sheet has been handed over for opening.
Task MemberImport::OpenCSV(QString path)
{
    co_await WaitSeconds(0.5);
    Opener::Open(path);
    Success(QStringLiteral("Users were added successfully"));
    _popup.HidePopup(true);
}
