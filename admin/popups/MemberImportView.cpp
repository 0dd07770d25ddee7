/*
 * Describes the import page for either kind of popup and binds the widgets that the import code
 * works with to the fields of the caller's view. The kind decides which template links exist; the
 * instructions, the file chooser and the send row are the same for both. Nothing here reacts to
 * clicks: the page only sets the starting state, and whoever holds the view wires the buttons and
 * shows or hides the bound parts.
 */
#include "admin/popups/MemberImportView.h"

#include "ui/builder/Builder.h"

// Fields of the other kind stay null: a members page never binds DownloadInviteButton, and a
// trainers page never binds the package and regular buttons or their sections. Code that handles
// both kinds must check before it uses one.
Builder::Item MemberImportView::Page(MemberImportView& v, Kind kind)
{
    using namespace Builder;
    // The slot is taken by reference so that Bind gets the view's own pointer and not a copy.
    const auto link = [](const QString& text, QPointer<Button>& slot, const char* name) {
        return PushButton(text, ButtonStyles::Ghost()).Name(QString::fromLatin1(name)).Bind(slot);
    };
    std::vector<Item> templates;
    if (kind == Kind::Members) {
        // The invitation link sits in a bound column of its own, so it can be hidden while the
        // create link beside it stays.
        templates.push_back(Column{
            link(QStringLiteral("Create users template"), v.DownloadCreatePackageButton, "DownloadCreatePackageButton"),
            Column{link(QStringLiteral("Invite users template"), v.DownloadInvitePackageButton,
                        "DownloadInvitePackageButton")}
                .Name("InviteTemplatePackageSection")
                .Bind(v.InviteTemplatePackageSection)}
                                .Name("DownloadPackageGroup")
                                .Spacing(Space::XS));
        // Starts hidden and is bound as a whole, so one call shows both regular links. The package
        // group above has a name but no field in the view.
        templates.push_back(Column{link(QStringLiteral("Create users template (regular)"),
                                        v.DownloadCreateRegularButton, "DownloadCreateRegularButton"),
                                   Column{link(QStringLiteral("Invite users template (regular)"),
                                               v.DownloadInviteRegularButton, "DownloadInviteRegularButton")}
                                       .Name("InviteTemplateRegularSection")
                                       .Bind(v.InviteTemplateRegularSection)}
                                .Name("DownloadRegularGroup")
                                .Visible(false)
                                .Bind(v.DownloadRegularGroup));
    } else {
        templates.push_back(
            link(QStringLiteral("Invite trainers template"), v.DownloadInviteButton, "DownloadInviteButton"));
    }
    Column links(std::move(templates));
    // The busy line starts hidden, and the spacer after it keeps the upload button at the end of
    // the row.
    return Column{
        Text(QStringLiteral("1. Download the .xlsx template below."), TextStyles::Body().WithWrap())
            .Name("DownloadTemplateText")
            .Bind(v.DownloadTemplateText),
        links.Spacing(Space::XS),
        Text(QStringLiteral("2. Fill it in and save it as CSV (comma delimited)."), TextStyles::Body().WithWrap()),
        Text(QStringLiteral("3. Choose the file and send it."), TextStyles::Body().WithWrap()),
        Row{PushButton(QStringLiteral("Choose file"), ButtonStyles::Secondary())
                .Name("ImportFileBtn")
                .Bind(v.ImportFileBtn),
            Text(QStringLiteral("No file chosen"), TextStyles::BodyMuted())
                .Name("FilenameLabel")
                .Truncate()
                .Stretch(1)
                .Bind(v.FilenameLabel)}
            .Spacing(Space::S),
        Row{Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())
                .Name("LoaderUploadInput")
                .Visible(false)
                .Bind(v.LoaderUploadInput),
            Spacer(),
            PushButton(QStringLiteral("UPLOAD"), ButtonStyles::Primary())
                .Name("SubmitUploadedFileBtn")
                .Bind(v.SubmitUploadedFileBtn)}
            .Spacing(Space::S),
    }
        .Spacing(Space::S);
}
