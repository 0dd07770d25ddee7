#pragma once
// The import page of the add-user and add-trainer popups: choosing the file, checking it on
// the device, sending it whole and handling the service's answer. Members are created (their
// login information goes into the created-users sheet, written when the administrator asks)
// or invited; trainers are only invited.
#include "admin/popups/MemberImportView.h"
#include "admin/popups/MemberTables.h"
#include "records/ImportRecords.h"
#include "engine/core/Task.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class PopupConfirm;
class PopupManager;

class MemberImport {
public:
    using Kind = MemberImportView::Kind;
    MemberImport(PopupManager& popup, const MemberImportView& view, Kind kind);

    QPointer<PopupConfirm> Confirm;
    MemberTablesRefetch* Refetch = nullptr;
    QString uploadedFileString;  // the chosen path; null when none was chosen or it was cleared
    QString mediaUrl;            // the template host

    // Each opening: the chooser and the send button.
    void WireButtons();
    // First activation: the template links, and in an isolated installation its own host and
    // no invitation templates.
    void WireTemplates(const QString& templateHost, bool offline, const QString& isolatedMediaUrl);
    void UploadFileHandler();
    void SubmitUploadedFile();
    void Clear();

    static inline const QString SheetName = QStringLiteral("CreatedUsers.csv");
    static inline const QString SheetHeader = QStringLiteral("First Name,Last Name,User ID,Password,Download Link");
    static QList<QStringList> SheetRows(const std::vector<ImportUsersCSV>& created);
    // The error dialog's text for the first bad line.
    static QString ErrorText(int line, const QString& offending);
    // The name the label shows: after the last "/" or "\".
    static QString ShownName(const QString& path);

private:
    Task Send(QByteArray bytes, int rows);
    Task OpenCSV(QString path);
    void OnCreated(const std::vector<ImportUsersCSV>& created);
    void SetSending(bool sending);

    PopupManager& _popup;
    const MemberImportView& _view;
    Kind _kind;
};
