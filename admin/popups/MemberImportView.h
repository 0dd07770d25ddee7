#pragma once
// The import page of the add-user and add-trainer popups: the chooser, the chosen file's
// name, the send button with its busy line, and the template links.
#include "ui/builder/BuilderItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <QWidget>

struct MemberImportView {
    QPointer<Button> ImportFileBtn, SubmitUploadedFileBtn;
    QPointer<Label> FilenameLabel, LoaderUploadInput, DownloadTemplateText;
    // Members: the package templates shown, the regular ones hidden; trainers: one button.
    QPointer<QWidget> InviteTemplatePackageSection, InviteTemplateRegularSection, DownloadRegularGroup;
    QPointer<Button> DownloadInvitePackageButton, DownloadCreatePackageButton, DownloadInviteRegularButton,
        DownloadCreateRegularButton, DownloadInviteButton;

    enum class Kind { Members, Trainers };
    static Builder::Item Page(MemberImportView& v, Kind kind);
};
