/*
 * Follows a table's selection until it is a spreadsheet on disk: the exporter gathers the
 * selection, the popup fetches the questionnaires and sends the export request, and the decoded
 * reply is written to a folder and opened. The fixture moves both target folders into a temporary
 * one, freezes the popup's clock and replaces the launcher, so that file names and opened paths
 * can be compared exactly. The popup has to be opened and its questionnaires fetched before its
 * button is pressed, and the tests pump frames between these steps because the replies arrive
 * asynchronously.
 */
#include "core/edit/DataEditManager.h"
#include "core/export/ExportData.h"
#include "core/tables/TableAdmins.h"
#include "core/tables/TableGroups.h"
#include "core/tables/TableUsers.h"
#include "core/export/PopupExportData.h"
#include "core/export/PopupExportDataView.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Opener.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/ExportService.h"

#include <QDir>
#include <QLayout>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace {
// Puts the names into AdminData or UserData according to the item type. The choice is made with
// `if constexpr` because a plain `if` would have to compile both branches for each type.
template <class Item>
std::shared_ptr<TableItem> Member(const QString& id, const QString& first, const QString& last)
{
    auto item = std::make_shared<Item>();
    item->ID = id;
    if constexpr (std::is_same_v<Item, TableItemAdmin>) {
        item->AdminData.FirstName = first;
        item->AdminData.LastName = last;
    } else {
        item->UserData.FirstName = first;
        item->UserData.LastName = last;
    }
    return item;
}

std::shared_ptr<TableItem> Group(const QString& id, const QString& name)
{
    auto item = std::make_shared<TableItemGroup>();
    item->ID = id;
    item->GroupData.GroupName = name;
    return item;
}

class ExportTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // Neither subfolder is created here; the fallback test relies on that to put a plain file
        // at the Downloads path.
        AppFolders::SetDataFolderOverride(folder.path() + "/data");
        AppFolders::SetDownloadsFolderOverride(folder.path() + "/Downloads");
        // Records the arguments and reports success without starting an application. Calls are
        // appended, so a list equal to one path also rules out a second file having been opened.
        Opener::SetLauncher([this](const QString&, const QStringList& args) {
            opened << args;
            return true;
        });
        ExportService::Install(service);
        // Two questionnaires in a fixed order: the test that ticks a row by its position depends
        // on ead-2 being second.
        Reply("GET", "Admin/GetOrgEADs",
              R"({"Data":[{"Instance":"ead-1","Title":{"en":"Wellbeing","fr":"Bien-être","ja":""}},
                          {"Instance":"ead-2","Title":{"en":"Sleep","fr":"Sommeil","ja":""}}],
                  "Result":"Success","Message":""})");
        StartDataManager();
        data->AccessToken = "token-1";
        host = new QWidget(CurrentScene().View());
        host->show();
        exporter = Engine::AddComponent<ExportData>(host);
        popup = PopupExportDataView::Create(host);
        // With this time the file name holds 02_28_2025_23_59_01. Two exports in one test
        // therefore ask for the same name, which is what brings out the " (2)" suffix.
        popup->Now = [] { return QDateTime(QDate(2025, 2, 28), QTime(23, 59, 1)); };
        exporter->PopupExportData = popup;
    }
    void TearDown() override
    {
        // These are static settings that would outlive the test. The launcher also captures
        // `this`, so it has to be dropped before the fixture is destroyed.
        Opener::SetLauncher({});
        AppFolders::SetDataFolderOverride({});
        AppFolders::SetDownloadsFolderOverride({});
        DataFixture::TearDown();
    }
    template <class T>
    T* MakeTable()
    {
        // Earlier tables stay on the host, but the exporter is pointed at the newest one, so one
        // test can go through several kinds in turn.
        auto* table = Engine::AddComponent<T>(host);
        exporter->Table = table;
        return table;
    }
    // Opens the popup, lets the questionnaires arrive, submits and waits for the reply.
    void ExportOnce()
    {
        exporter->Submit();
        ASSERT_TRUE(Pump([&] { return popup->areEADsFetched; }));
        popup->SubmitButton->Press();
        // The popup's own state is not enough: the count of running calls makes sure no request is
        // still out when the test reads the log or the disk.
        ASSERT_TRUE(Pump([&] { return !popup->IsSubmitting() && APIUtils::RunningAPICalls() == 0; }));
    }
    nlohmann::json LastExportBody() const
    {
        // A copy of the log, searched from the newest request back. When no export was logged the
        // result is a null JSON value, which the late-reply test uses to wait for the request.
        const auto requests = service.Log().All();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->path.find("/api/admin/Export") == 0) return nlohmann::json::parse(it->body);
        return {};
    }

    QTemporaryDir folder;
    // Owned by the scene's view through Qt's parent rule. The exporter and popup go with it, so
    // their raw pointers are valid only as long as the host lives.
    QWidget* host = nullptr;
    ExportData* exporter = nullptr;
    PopupExportData* popup = nullptr;
    QStringList opened;
};
}

TEST_F(ExportTest, GathersEachKindOfSelection)
{
    // No table is set yet, so Gather falls back to the signed-in user: one name, one id, a
    // singular title and no sorting.
    UserInfo me;
    me.Instance = "u-7";
    me.sFirstName = "Alex";
    me.sLastName = "Trainee";
    data->AllUserInfo = AllUserInfo{};
    data->AllUserInfo->Data = me;
    ExportData::Request r = exporter->Gather();
    EXPECT_EQ(r.tableType, "Users");
    EXPECT_EQ(r.title, "Selected User");
    EXPECT_EQ(r.names, QStringList{"Alex Trainee"});
    EXPECT_EQ(r.instances, QStringList{"u-7"});
    EXPECT_EQ(r.sortBy, "");

    // The locale decides the order of the names. By code point É (U+00C9) would come after Z
    // (U+005A); French collation puts Émile between Ana and Zoë.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* trainers = MakeTable<TableAdmins>();
    trainers->SortingAsc = false;
    trainers->CurrentSortingColumn = "LastName";
    trainers->selectedItems = {Member<TableItemAdmin>("a1", "Zoë", "Brandt"),
                               Member<TableItemAdmin>("a2", "Ana", "Ruiz"),
                               Member<TableItemAdmin>("a3", "Émile", "Roy")};
    r = exporter->Gather();
    // The default locale is process-wide, so it is put back right after the call and later checks
    // don't depend on French rules.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(r.title, "Selected Trainers");
    EXPECT_EQ(r.tableType, "Admins");
    // The two lists don't match by index: names[0] is Ana Ruiz, while instances[0] is a1, who is
    // Zoë Brandt.
    EXPECT_EQ(r.names, (QStringList{"Ana Ruiz", "Émile Roy", "Zoë Brandt"})) << "sorted by the culture";
    EXPECT_EQ(r.instances, (QStringList{"a1", "a2", "a3"})) << "in the order picked";
    EXPECT_EQ(r.sortBy, "desc(LastName)");

    auto* users = MakeTable<TableUsers>();
    // With everything selected, the picked items turn into exceptions. The heading takes the first
    // place and only the names after it are sorted; the ids keep the picking order. SortingAsc is
    // left alone here, and the result asc(FirstName) shows that ascending is the default.
    users->areAllSelected = true;
    users->CurrentSortingColumn = "FirstName";
    users->selectedItems = {Member<TableItemUser>("u2", "Noah", "Lee"), Member<TableItemUser>("u1", "Ada", "King")};
    r = exporter->Gather();
    EXPECT_EQ(r.names, (QStringList{"All users except:", "Ada King", "Noah Lee"}));
    EXPECT_TRUE(r.areAllSelected);
    EXPECT_EQ(r.instances, (QStringList{"u2", "u1"}));
    EXPECT_EQ(r.sortBy, "asc(FirstName)");

    auto* groups = MakeTable<TableGroups>();
    groups->areAllSelected = true;
    r = exporter->Gather();
    EXPECT_EQ(r.title, "Selected Groups");
    EXPECT_EQ(r.names, QStringList{"All users"});
    groups->selectedItems = {Group("g1", "Morning")};
    EXPECT_EQ(exporter->Gather().names, (QStringList{"All users except:", "Morning"})) << "one group left out";
    groups->areAllSelected = false;
    groups->selectedItems = {Group("g1", "Morning"), Group("g2", "Evening")};
    EXPECT_EQ(exporter->Gather().names, (QStringList{"Evening", "Morning"}));

    auto* all = MakeTable<TableAdmins>();
    all->areAllSelected = true;
    EXPECT_EQ(exporter->Gather().names, QStringList{"All trainers"});

    // A plain Table is none of the known kinds. `r` is replaced as a whole, so the empty type and
    // title come from this call.
    MakeTable<Table>();
    r = exporter->Gather();
    EXPECT_EQ(r.tableType, "");
    EXPECT_EQ(r.title, "");
}

TEST_F(ExportTest, SavesTheSpreadsheetIntoDownloadsNeverOverAnotherAndOpensIt)
{
    auto* users = MakeTable<TableUsers>();
    users->areAllSelected = true;
    users->selectedItems = {Member<TableItemUser>("u2", "Noah", "Lee"), Member<TableItemUser>("u1", "Ada", "King")};
    ExportOnce();
    const QString first = folder.path() + "/Downloads/VXO-Export-02_28_2025_23_59_01.xlsx";
    ASSERT_TRUE(QFile::exists(first));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A zip starts with the bytes PK, so two bytes are enough to tell decoded contents from the
    // reply's base64 text.
    EXPECT_TRUE(file.read(2) == "PK") << "a real spreadsheet (a zip)";
    EXPECT_EQ(opened, QStringList{first});
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, "The exported document has been saved to your Downloads folder.");

    const nlohmann::json body = LastExportBody();
    // Everyone but two users is selected, so the ids travel as exclusions: Exclude is true and
    // Items joins u2 and u1 with a comma, in picking order.
    EXPECT_EQ(body["Exclude"], true);
    EXPECT_EQ(body["Items"], "u2,u1");
    EXPECT_EQ(body["ExportSessions"], true);
    EXPECT_EQ(body["ExportQuestionnaire"], false);
    EXPECT_EQ(body["Questionnaires"], "") << "sessions only: no questionnaires";
    EXPECT_FALSE(popup->isQuestionnaireSectionOpen);

    // Both, with the second questionnaire ticked.
    popup->view.ToggleBoth->SetIsOn(true);
    EXPECT_TRUE(popup->isQuestionnaireSectionOpen);
    ExportOnce();
    // The clock has not moved, so the first name is taken and a counter goes in before the
    // extension.
    EXPECT_TRUE(QFile::exists(folder.path() + "/Downloads/VXO-Export-02_28_2025_23_59_01 (2).xlsx"));
    EXPECT_EQ(LastExportBody()["ExportQuestionnaire"], true);
    EXPECT_TRUE(popup->IsOpen()) << "the popup stays open";
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());
}

TEST_F(ExportTest, ChosenQuestionnairesGoByTheirRow)
{
    MakeTable<TableUsers>()->selectedItems = {Member<TableItemUser>("u1", "Ada", "King")};
    exporter->Submit();
    ASSERT_TRUE(Pump([&] { return popup->areEADsFetched; }));
    popup->view.ToggleQuestionnaireOnly->SetIsOn(true);
    // Rows follow the order of the reply, so index 1 is ead-2. The tick has to come after the
    // fetch, since the rows are built from it, and before the press.
    auto* sleep = qobject_cast<Toggle*>(popup->view.QuestionnaireList->layout()->itemAt(1)->widget());
    ASSERT_NE(sleep, nullptr);
    sleep->SetIsOn(true);
    popup->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return !popup->IsSubmitting() && APIUtils::RunningAPICalls() == 0; }));
    const nlohmann::json body = LastExportBody();
    EXPECT_EQ(body["Questionnaires"], "ead-2");
    EXPECT_EQ(body["ExportSessions"], false);
    EXPECT_EQ(body["ExportQuestionnaire"], true);
}

TEST_F(ExportTest, FallsBackToTheDataFolderWhenDownloadsIsAPlainFile)
{
    // A file occupying the Downloads path keeps a folder from being made there, so the export
    // can't be written below it.
    QFile plain(folder.path() + "/Downloads");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    MakeTable<TableUsers>()->selectedItems = {Member<TableItemUser>("u1", "Ada", "King")};
    ExportOnce();
    const QString fallback = folder.path() + "/data/VXO-Export-02_28_2025_23_59_01.xlsx";
    EXPECT_TRUE(QFile::exists(fallback));
    // The launcher gets the path that was really written, not the one tried first.
    EXPECT_EQ(opened, QStringList{fallback});
    EXPECT_EQ(toasts.back().text, "The exported document has been saved to your Downloads folder.");
}

TEST_F(ExportTest, ARefusalOrABrokenSpreadsheetWritesNothing)
{
    MakeTable<TableUsers>()->selectedItems = {Member<TableItemUser>("u1", "Ada", "King")};
    // The HTTP call succeeds here; it is Result that refuses, and the service's own message
    // becomes the toast.
    service.SetJsonReply(RouteKey::Prefix("POST", "/api/admin/Export"),
                         R"({"Data":null,"Result":"Fail","Message":"Nothing to export in this period."})");
    ExportOnce();
    EXPECT_EQ(toasts.back().text, "Nothing to export in this period.");
    // Now Result is Success, but "!" and "-" are outside the standard base64 alphabet, so decoding
    // fails before a file is made and the popup shows its own text.
    service.SetJsonReply(RouteKey::Prefix("POST", "/api/admin/Export"),
                         R"({"Data":"UEsD!!not-base64","Result":"Success","Message":""})");
    ExportOnce();
    EXPECT_EQ(toasts.back().text, "The exported document could not be saved.");
    // entryList is also empty for a folder that doesn't exist, so this holds whether or not
    // Downloads was created.
    EXPECT_TRUE(QDir(folder.path() + "/Downloads").entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(popup->SubmitButton->IsInteractable());
}

TEST_F(ExportTest, AReplyAfterThePopupHasGoneSavesNothingAndSaysNothing)
{
    MakeTable<TableUsers>()->selectedItems = {Member<TableItemUser>("u1", "Ada", "King")};
    // The delay keeps the request open long enough for the host to be deleted while it is out.
    service.SetFault(RouteKey::Prefix("POST", "/api/admin/Export"), Fault::Delay(150));
    exporter->Submit();
    ASSERT_TRUE(Pump([&] { return popup->areEADsFetched; }));
    popup->SubmitButton->Press();
    // Waits until the service has logged the request; deleting the host earlier could mean that
    // nothing was ever sent and the test would show nothing.
    ASSERT_TRUE(Pump([&] { return !LastExportBody().is_null(); }));
    toasts.clear();
    delete host;  // the popup goes with its screen while the export is out
    host = nullptr;
    popup = nullptr;
    exporter = nullptr;
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    // A callback queued by the late reply would run within these frames.
    StepFrames(3);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(QDir(folder.path() + "/Downloads").entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportTest, FileNameOfTheLocalDateAndTime)
{
    // Month first, each part padded to two digits: 3 July at 9:05:07 gives 07_03_2024_09_05_07.
    EXPECT_EQ(PopupExportData::FileNameFor(QDateTime(QDate(2024, 7, 3), QTime(9, 5, 7))),
              "VXO-Export-07_03_2024_09_05_07.xlsx");
    // Qt's lenient decoding skips characters outside the alphabet. Here a trailing newline or a
    // "=" in the middle refuses the whole text, and only the exact form gives the three bytes abc.
    EXPECT_FALSE(PopupExportData::DecodeStrictBase64("YWJj\n").has_value());
    EXPECT_FALSE(PopupExportData::DecodeStrictBase64("YW=j").has_value());
    EXPECT_EQ(PopupExportData::DecodeStrictBase64("YWJj"), QByteArray("abc"));
}
