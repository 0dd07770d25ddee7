// The import pages against the demo service over HTTP: the chosen file's name, the error
// dialog for a bad line, a creation answered with the created members' sheet (written only
// on DOWNLOAD), and the answers to invitations of members and trainers.
#include "admin/popups/PopupCreateTrainer.h"
#include "admin/popups/PopupCreateUser.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/FileHelper.h"
#include "engine/platform/Opener.h"
#include "core/net/APIUtils.h"
#include "tests/admin/popups/MemberPopupsFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Runs the import pages with the file dialog, the opener and the table refetch replaced by
// recorders, and with the data folder inside a temporary one, so each effect of an import can be
// read back.
class MemberImportTest : public MemberPopupsFixture {
protected:
    void SetUp() override
    {
        MemberPopupsFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so nothing is written when
        // the temporary folder could not be made.
        ASSERT_TRUE(folder.isValid());
        // A subfolder, so the sheet the program writes stays apart from the upload files that
        // Write puts one level up.
        AppFolders::SetDataFolderOverride(folder.path() + "/data");
        QDir().mkpath(folder.path() + "/data");
        // Returns true as if a program had started, and keeps its arguments.
        Opener::SetLauncher([this](const QString&, const QStringList& args) {
            opened << args;
            return true;
        });
        users = PopupCreateUserView::Create(layer);
        users->Confirm = confirm;
        users->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
        trainers = PopupCreateTrainerView::Create(layer);
        trainers->Confirm = confirm;
        trainers->RefetchTables.fetch = [this](int tables) { refetched.push_back(tables); };
    }
    void TearDown() override
    {
        // These three overrides outlast the fixture if left in place, and the launcher captures
        // `this`, so a later call would reach a destroyed object.
        FileHelper::SetChooser({});
        Opener::SetLauncher({});
        AppFolders::SetDataFolderOverride({});
        MemberPopupsFixture::TearDown();
    }
    // Writes the bytes unchanged, so \r\n stays \r\n. The file is closed by its destructor on
    // return, which puts the content on disk before the caller submits it.
    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.path() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
    // Answers the dialog with `path` and checks what the page asked it for. The chooser stays
    // installed until the next one replaces it.
    void Choose(MemberImport& import, const QString& path)
    {
        FileHelper::SetChooser([path](const QString& title, const QString& filter, const QStringList& extensions) {
            EXPECT_EQ(title, "Open Template");
            EXPECT_EQ(filter, "CSV Files");
            EXPECT_EQ(extensions, QStringList{"csv"});
            return std::optional<QString>(path);
        });
        import.UploadFileHandler();
    }
    void OpenUsersImport()
    {
        users->ShowPopup();
        // Page 1 is the import page.
        users->SwitchPage(1);
        Settle();
    }
    void OpenTrainersImport()
    {
        trainers->ShowPopup();
        trainers->SwitchPage(1);
        Settle();
    }
    // Members and trainers post to the same path and differ only in the query, so one fixed reply
    // serves both.
    void Answer(const std::string& json)
    {
        service.SetJsonReply(RouteKey::Exact("POST", ApiPath("admin/ImportUsers")), json);
    }

    QTemporaryDir folder;
    // The argument lists of all launches run together here, so equality with a single path means
    // one launch with one argument.
    QStringList opened;
    std::vector<int> refetched;
    PopupCreateUser* users = nullptr;
    PopupCreateTrainer* trainers = nullptr;
};
}

TEST_F(MemberImportTest, TheLabelShowsTheNameAfterTheLastSeparator)
{
    OpenUsersImport();
    // The form's submit button is off here: a Return (the file dialog's, say) sends no form.
    EXPECT_FALSE(users->SubmitButton->IsInteractable());
    EXPECT_TRUE(users->SubmitButton->isHidden());
    // Both kinds of slash separate, on any platform: in the third path the last separator is a
    // backslash, so "name.csv" remains, not "part\name.csv". Without a separator the whole text is
    // the name. The test writes none of these files; choosing one only takes its path.
    const struct {
        const char* chosen;
        const char* shown;
    } rows[] = {{"/home/olivia/members.csv", "members.csv"},
                {"C:\\\\Users\\\\olivia\\\\list.csv", "list.csv"},
                {"/mnt/share\\odd/part\\name.csv", "name.csv"},
                {"plain.csv", "plain.csv"}};
    for (const auto& row : rows) {
        Choose(users->Import(), row.chosen);
        EXPECT_EQ(users->view.import.FilenameLabel->Text(), row.shown) << row.chosen;
        EXPECT_EQ(users->Import().uploadedFileString, row.chosen) << "the path is kept as returned";
    }
    // A cancelled dialog changes nothing.
    FileHelper::SetChooser([](const QString&, const QString&, const QStringList&) { return std::optional<QString>(); });
    // Called directly, because Choose would install a chooser that returns a path.
    users->Import().UploadFileHandler();
    EXPECT_EQ(users->view.import.FilenameLabel->Text(), "plain.csv");
}

TEST_F(MemberImportTest, ABadLineOpensTheErrorDialogAndSendsNothing)
{
    OpenUsersImport();
    // No file has been chosen yet, so this ends with a message and no request.
    users->Import().SubmitUploadedFile();
    EXPECT_EQ(ToastTexts(), QStringList{"Please select a valid CSV file"});

    Choose(users->Import(), Write("bad.csv", "Email,Status\nann@example.org,Active\n\nbob@example.org,Activ\n"));
    users->Import().SubmitUploadedFile();
    // Checked without waiting: the file is examined within the submit call, before any request.
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->view.InfoText->Text(),
              "There are error(s) with the file:\n\nLine 3:\n<color=#ff5050>Activ</color>\n\nCommon errors are:\n"
              "1.There is a typo in the email or status\n2.It was not saved in CSV (comma delimited) format");
    EXPECT_EQ(confirm->ParentPopup(), users);
    EXPECT_TRUE(users->view.import.SubmitUploadedFileBtn->IsInteractable());
    // Dismisses this dialog, so the open dialog found below belongs to the second file.
    confirm->SubmitFlow();

    Choose(users->Import(), Write("header.csv", "First Name,Last Name,Password\nA,B,Sample123\n"));
    users->Import().SubmitUploadedFile();
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_TRUE(confirm->view.InfoText->Text().contains("Line 0:\n<color=#ff5050>Invalid header format</color>"));
    confirm->SubmitFlow();
    // Covers both files: a single bad line holds back the whole upload.
    EXPECT_TRUE(Sent("admin/ImportUsers").empty());
}

TEST_F(MemberImportTest, CreatedMembersGetTheirSheetOnlyOnDownload)
{
    OpenUsersImport();
    // Mia has no address and Leo is inactive; both must be accepted. The \r\n endings show that
    // the upload is not normalised.
    Choose(users->Import(), Write("create.csv",
                                  "First Name,Last Name,Password,Email (optional),Status\r\n"
                                  "Mia,Chen,Xy12!ab1,,Active\r\nLeo,Park,Sample123,leo@example.org,Inactive\r\n"));
    users->Import().SubmitUploadedFile();
    // The dialog now depends on the reply over HTTP, so it has to be waited for.
    ASSERT_TRUE(Pump([&] { return confirm->IsOpen(); }));
    const auto sent = Sent("admin/ImportUsers");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body)["Content"],
              "First Name,Last Name,Password,Email (optional),Status\r\nMia,Chen,Xy12!ab1,,Active\r\n"
              "Leo,Park,Sample123,leo@example.org,Inactive\r\n")
        << "the file goes whole, unchanged";
    EXPECT_EQ(confirm->view.InfoText->Text(),
              "Your users have been created.\nDownload, save, and share the login and download information with them.");
    // The members already exist once the reply is in, so the tables are refetched here, once,
    // without waiting for the download.
    EXPECT_EQ(refetched, std::vector<int>{MemberTablesRefetch::All});
    EXPECT_EQ(users->view.import.FilenameLabel->Text(), "");
    const QString sheet = folder.path() + "/data/CreatedUsers.csv";
    EXPECT_FALSE(QFile::exists(sheet)) << "nothing written before DOWNLOAD";

    // This is the DOWNLOAD answer. The import popup closes after it, which marks the point where
    // the sheet can be read.
    confirm->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !users->IsOpen(); }));
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The passwords match the uploaded ones, the user ids come from the service, and address and
    // status are left out. The sheet ends with an empty line.
    EXPECT_EQ(file.readAll(), QByteArray("First Name,Last Name,User ID,Password,Download Link\n"
                                         "Mia,Chen,nb-301,Xy12!ab1,") +
                                  DemoMemberWrites::DownloadUrl + "\nLeo,Park,nb-302,Sample123," +
                                  DemoMemberWrites::DownloadUrl + "\n\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(sheet).constData(), &st), 0);
    // The sheet holds passwords in plain text, so only its owner may read or write it. The mask
    // removes the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777u, 0600u);
    EXPECT_EQ(opened, QStringList{sheet}) << "the opener takes the sheet of this run";
    EXPECT_TRUE(ToastTexts().contains("Users were added successfully"));
}

// A name with a comma cannot shift the sheet's columns (the service's rows are taken as sent).
TEST_F(MemberImportTest, TheSheetQuotesACellThatWouldShiftTheColumns)
{
    // Must be set before the submit. The comma in the last name would give this row one cell too
    // many, so that cell is put in quotes while the others stay bare.
    Answer(R"({"Data":{"Type":"CreateUsers","CSVOutput":[{"FirstName":"Mia","LastName":"Chen, Jr.","UserId":"u-7",)"
           R"("Password":"Xy12!ab","DownloadUrl":"https://dl.example/a"}],"NbOfUsersNotAdded":0},"Result":"Success"})");
    OpenUsersImport();
    // This file only has to pass the local check. The sheet is built from the reply, as its
    // password shows: "Xy12!ab", not the uploaded "Xy12!ab1".
    Choose(users->Import(), Write("one.csv", "First Name,Last Name,Password,Status\nMia,Chen,Xy12!ab1,Active\n"));
    users->Import().SubmitUploadedFile();
    ASSERT_TRUE(Pump([&] { return confirm->IsOpen(); }));
    confirm->SubmitFlow();
    ASSERT_TRUE(Pump([&] { return !users->IsOpen(); }));
    QFile file(folder.path() + "/data/CreatedUsers.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("First Name,Last Name,User ID,Password,Download Link\n"
                                         "Mia,\"Chen, Jr.\",u-7,Xy12!ab,https://dl.example/a\n\n"));
}

TEST_F(MemberImportTest, RepliesByType)
{
    // The totals in the messages come from the number of lines in the file, since the reply only
    // says how many were not added: 7 members less 3 gives "4/7", and 5 trainers less 1 gives
    // "4/5".
    const QString members = Write(
        "invite.csv",
        "Email,Status\na.member@example.org,Active\nb.member@example.org,Active\nc.member@example.org,Active\n"
        "d.member@example.org,Active\ne.member@example.org,Active\nf.member@example.org,Active\ng.member@example.org,Active\n");
    const QString five =
        Write("trainers.csv",
              "Email,Status\na.member@example.org,Active\nb.member@example.org,Active\nc.member@example.org,Active\n"
              "d.member@example.org,Active\ne.member@example.org,Active\n");
    // `closes` tells whether the popup shuts itself after the reply; a refusal or an unexpected
    // type leaves it open for another try.
    struct Case {
        const char* name;
        bool trainer;
        std::string reply;
        const char* toast;
        bool closes;
    };
    const Case cases[] = {
        {"a refusal keeps the file", false, R"({"Data":null,"Result":"Fail","Message":"The file is too large."})",
         "The file is too large.", false},
        {"members, 3 of 7 not added", false,
         R"({"Data":{"Type":"InviteUsers","CSVOutput":[],"NbOfUsersNotAdded":3},"Result":"Success","Message":""})",
         "4/7 users were invited successfully", true},
        {"members, all added", false,
         R"({"Data":{"Type":"InviteUsers","CSVOutput":[],"NbOfUsersNotAdded":0},"Result":"Success","Message":""})",
         "User(s) have been sent a confirmation email", true},
        {"trainers, 1 of 5 not added", true,
         R"({"Data":{"Type":"InviteUsers","CSVOutput":[],"NbOfUsersNotAdded":1},"Result":"Success","Message":""})",
         "4/5 trainers were invited successfully", true},
        {"trainers, another type", true,
         R"({"Data":{"Type":"CreateUsers","CSVOutput":[],"NbOfUsersNotAdded":0},"Result":"Success","Message":""})",
         "Something went wrong. Could not add trainer(s)", false},
    };
    for (const Case& c : cases) {
        // The wait below looks for a text anywhere in the list, so a message left by an earlier
        // case could end it too soon.
        toasts.clear();
        Answer(c.reply);
        MemberImport& import = c.trainer ? trainers->Import() : users->Import();
        // The two popups are different classes, so one side needs the cast to give the conditional
        // a common type.
        PopupManager* popup = c.trainer ? static_cast<PopupManager*>(trainers) : users;
        if (c.trainer) OpenTrainersImport();
        else OpenUsersImport();
        // Counted after the popup has opened, so requests made by opening it do not pass for the
        // import.
        const size_t before = service.Log().All().size();
        Choose(import, c.trainer ? five : members);
        import.SubmitUploadedFile();
        ASSERT_TRUE(Pump([&] { return ToastTexts().contains(c.toast); }))
            << c.name << ": " << ToastTexts().join("|").toStdString();
        EXPECT_EQ(popup->IsOpen(), !c.closes) << c.name;
        if (!c.closes && !c.trainer) {
            EXPECT_FALSE(import.uploadedFileString.isEmpty()) << c.name;
        }
        const auto all = service.Log().All();
        ASSERT_GT(all.size(), before) << c.name;
        // The query alone tells a trainer import from a member import. The last request is still
        // the import, because the refetch is only recorded in this fixture.
        EXPECT_EQ(all.back().rawQuery, c.trainer ? "inviteTrainers=true" : "") << c.name;
        // Closes what the case left open, so the next one starts from a freshly shown popup.
        if (popup->IsOpen()) popup->CancelFlow(true);
    }
}

TEST_F(MemberImportTest, ANoReplyGivesTheSendButtonBack)
{
    OpenUsersImport();
    Choose(users->Import(), Write("invite.csv", "Email,Status\na.member@example.org,Active\n"));
    // The timeout is shared by every call in the process, so the old value is kept and put back.
    const int timeout = APIUtils::DefaultTimeoutMs;
    APIUtils::DefaultTimeoutMs = 300;
    service.SetNextFault(RouteKey::Exact("POST", ApiPath("admin/ImportUsers")), Fault::NoReply());
    users->Import().SubmitUploadedFile();
    // Loader and disabled button are set within the submit call, which rules out a second send
    // while the first is under way.
    EXPECT_FALSE(users->view.import.LoaderUploadInput->isHidden());
    EXPECT_FALSE(users->view.import.SubmitUploadedFileBtn->IsInteractable());
    // The outcome is stored instead of asserted here: a failed ASSERT returns at once and would
    // leave the 300 ms timeout in place for later tests.
    const bool ended = Pump([&] { return users->view.import.LoaderUploadInput->isHidden(); });
    APIUtils::DefaultTimeoutMs = timeout;
    ASSERT_TRUE(ended);
    EXPECT_TRUE(users->view.import.SubmitUploadedFileBtn->IsInteractable());
    EXPECT_EQ(ToastTexts(), QStringList{"Oops, something went wrong. Please try again later."});
    // The popup stays open with its button working, so the user can send again.
    EXPECT_TRUE(users->IsOpen());
}
