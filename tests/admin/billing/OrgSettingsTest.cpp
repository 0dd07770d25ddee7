// The organisation settings form against the demo service: the fill from the record, the six
// checks in order with the threshold read in the current culture, the save as typed, and the
// cached record, profile and dashboard menu after a success.
#include "admin/settings/DataManagerOrgSettingsStore.h"
#include "admin/settings/OrgInfoForm.h"
#include "admin/settings/OrgInfoFormView.h"
#include "admin/popups/MemberFormItems.h"
#include "ui/dropdowns/DropdownCategorySectionItem.h"
#include "core/data/IOrganizationDashboard.h"
#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "tests/admin/ShotOnRequest.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoOrgSettings.h"
#include "tools/fakeservice/DemoOrganization.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// Records the menu's view of a save: ShowOrgStats copies what `read` returns at the moment of the
// call, so `shown` holds the name the cache had when the refresh came, not a value it takes on
// later.
class MenuName : public Behaviour, public IOrganizationDashboard {
public:
    QString shown;
    std::function<QString()> read;
    void RefreshOrganizationHomeStats() override {}
    void ShowOrgStats() override { shown = read ? read() : QString(); }
};

// The default program id is in none of the listed programs, which forces the form to pick another.
// Sprint is listed before Foundations and Morning before Evening, so a form that kept the record's
// order would show different first entries than one that sorts.
OrgInfoData Record()
{
    OrgInfoData org;
    OrgInfoDetails d;
    d.OrgName = "Northbridge Performance Lab";
    d.DefaultVXpInstance = "vxp-missing";
    d.DefaultGroupId = "grp-evening";
    d.DefaultTarget = 4;
    d.DefaultThreshold = 1.0f;
    d.DefaultTrialDuration = 8;
    d.IsOptInLeaderboard = true;
    org.OrgDetails = d;
    org.OrgGroups = {{"grp-morning", "Morning Group", "Olivia"}, {"grp-evening", "Evening Group", "Sam"}};
    org.OrgPrograms = std::vector<OrgInfoProgram>{{"vxp-sprint", "Sprint", "custom"}, {"vxp-foundations", "Foundations", "core"}};
    return org;
}
}

class OrgSettingsTest : public DataFixture {
protected:
    // The store, the service routes and the cached record all have to be in place before the form
    // is created and shown, because showing fills the fields from `data->OrganizationInfo`.
    void SetUp() override
    {
        DataFixture::SetUp();
        OrgSettingsStorePort::Install(std::make_shared<DataManagerOrgSettingsStore>());
        // The demo organisation answers the settings write and the record's reload after it.
        auto organisation = std::make_shared<DemoOrganization>(0, "2025-06-01");
        DemoOrganization::Install(service, organisation);
        DemoOrgSettings::Install(service, organisation);
        StartDataManager();
        data->AccessToken = "token-1";
        data->OrganizationInfo = Record();
        AllUserInfo profile;
        profile.Data = UserInfo{};
        // Starts as true, like the record, so a false found after a save can only have come from
        // that save.
        profile.Data->IsOptInLeaderboard = true;
        data->AllUserInfo = profile;
        QWidget* view = CurrentScene().View();
        view->window()->resize(1300, 900);
        auto* menuHost = new QWidget(view);
        menu = Engine::AddComponent<MenuName>(menuHost);
        // Dereferences the record and its details without a check, so a test that triggers a menu
        // refresh must leave both set.
        menu->read = [this] { return data->OrganizationInfo->OrgDetails->OrgName; };
        OrganizationDashboardPort::Register(menu, menu);
        host = new QWidget(view);
        host->resize(1300, 900);
        // The host is hidden while the form is built and shown afterwards, so the form goes
        // through a real show with the record already cached.
        host->hide();
        form = OrgInfoFormView::Create(host);
        host->show();
        view->window()->show();
        Step();
    }
    void TearDown() override
    {
        OrgSettingsStorePort::Reset();
        // QLocale::setDefault acts on the whole process. Without this reset the German culture set
        // by one test would change how later tests read "0.75".
        QLocale::setDefault(QLocale::c());
        DataFixture::TearDown();
    }
    // Waits until no API call is running, then steps two frames so the handlers' effects reach the
    // widgets. If the wait fails, && skips the frames and the result is false.
    bool Settled() { return Pump([] { return APIUtils::RunningAPICalls() == 0; }) && (StepFrames(2), true); }
    // Overwrites the four text fields only. Program, group and the opt-in switch keep what the
    // fill or an earlier step gave them, and still go into the next save.
    void Type(const QString& name, const QString& target, const QString& threshold, const QString& duration)
    {
        form->view.InputName.input->SetText(name);
        form->view.DefaultTarget->Answer->SetText(target);
        form->view.DefaultThreshold->Answer->SetText(threshold);
        form->view.DefaultTrialDuration->Answer->SetText(duration);
    }
    QStringList Save()
    {
        // Cleared before the click, so the returned texts belong to this save alone and can be
        // compared as an exact list, order included.
        toasts.clear();
        form->view.SubmitButton->onClick.Invoke();
        Settled();
        QStringList texts;
        for (const Toast& t : toasts) texts << t.text;
        return texts;
    }
    // Reads the service's log, so a request the service answered with a refusal counts too. The
    // log covers the whole test: the counts add up over several saves, and index 0 is the oldest
    // body.
    std::vector<Json> Sent() const
    {
        std::vector<Json> bodies;
        for (const RecordedRequest& r : service.Log().ForPath("/api/admin/UpdateOrgInfo")) bodies.push_back(Json::parse(r.body));
        return bodies;
    }

    MenuName* menu = nullptr;
    // A child of the scene's view, which deletes it; the fixture must not.
    QWidget* host = nullptr;
    OrgInfoForm* form = nullptr;
};

TEST_F(OrgSettingsTest, FillsFromTheRecord)
{
    EXPECT_EQ(form->view.InputName.input->Text(), "Northbridge Performance Lab");
    // A default program not among the programs: the first in title order.
    EXPECT_EQ(form->Programs()[0].sTitle, "Foundations");
    // The index counts in title order. Sprint comes first in the record, so 0 standing for
    // Foundations also shows that the list was sorted.
    EXPECT_EQ(form->view.DefaultProgram.dropdown->SelectedIndex, 0);
    // The groups are sorted as well: Evening is second in the record but entry 0 here, which makes
    // entry 0 below the record's own default, grp-evening.
    EXPECT_EQ(form->Groups()[0].GroupName, "Evening Group");
    EXPECT_EQ(MemberFormItems::ChosenEntry(form->view.DefaultGroup.dropdown), 0);
    EXPECT_EQ(form->view.DefaultTarget->Answer->Text(), "4");
    EXPECT_EQ(form->view.DefaultTrialDuration->Answer->Text(), "8");
    EXPECT_TRUE(form->view.IsOptInLeaderboard->IsOn());
    ShotOnRequest(host->window(), "org-settings", [this] { StepFrames(1); });
}

TEST_F(OrgSettingsTest, ChecksInOrderUnderAGermanCulture)
{
    // With this locale the comma is the decimal sign and the point groups thousands, so "0,75"
    // reads as 0.75 and "0.75" is refused. It must be set before the saves, which parse the typed
    // text.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Each row gives the typed texts and the exact messages. The name is measured without its
    // outer blanks: " ab " counts 2 and fails, "abc" counts 3 and fails, while "ab c" counts 4 and
    // passes. The last row shows that a failed check does not stop the later ones.
    const struct {
        const char* name;
        QString orgName, target, threshold, duration;
        QStringList toasts;
    } rows[] = {
        {"short name", " ab ", "2", "0,75", "8", {OrgInfoForm::NameErrorText}},
        {"threshold above 5", "ab c", "2", "5,5", "8", {OrgInfoForm::ThresholdErrorText}},
        {"threshold below 0.5", "ab c", "2", "0,49", "8", {OrgInfoForm::ThresholdErrorText}},
        {"threshold with a point", "ab c", "2", "0.75", "8", {OrgInfoForm::ThresholdErrorText}},
        {"target 0", "ab c", "0", "1", "8", {OrgInfoForm::TargetErrorText}},
        {"every field", "abc", "x", "", "-1",
         {OrgInfoForm::NameErrorText, OrgInfoForm::TargetErrorText, OrgInfoForm::ThresholdErrorText,
          OrgInfoForm::TrialDurationErrorText}},
    };
    // The rows share one form, so each overwrites all four fields; otherwise a bad value from one
    // row would add its message to the next.
    for (const auto& row : rows) {
        Type(row.orgName, row.target, row.threshold, row.duration);
        EXPECT_EQ(Save(), row.toasts) << row.name;
    }
    EXPECT_TRUE(Sent().empty());

    Type("ab c", "3", "0,75", "6");
    EXPECT_EQ(Save(), QStringList({OrgInfoForm::SavedText}));
    ASSERT_EQ(Sent().size(), 1u);
    const Json body = Sent()[0];
    EXPECT_EQ(body["OrgName"], "ab c");
    EXPECT_FLOAT_EQ(body["DefaultThreshold"].get<float>(), 0.75f);
    EXPECT_EQ(body["DefaultTarget"], 3);
    EXPECT_EQ(body["DefaultTrialDuration"], 6);
    // The program sent is the one the dropdown fell back to, not the record's "vxp-missing":
    // saving an untouched form replaces an unknown default.
    EXPECT_EQ(body["DefaultVXpInstance"], "vxp-foundations");
    EXPECT_EQ(body["DefaultGroupId"], "grp-evening");
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "ab c");
    // Record() leaves the group name unset, so this value arrived with the save or the reload
    // after it.
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->DefaultGroupName, "Evening Group");
    EXPECT_FLOAT_EQ(data->OrganizationInfo->OrgDetails->DefaultThreshold, 0.75f);
    EXPECT_EQ(menu->shown, "ab c");  // the menu name follows at once

    // Both ends of the threshold are accepted; spaces around a name are sent as typed.
    Type(" abcd ", "1", "0,5", "1");
    EXPECT_EQ(Save(), QStringList({OrgInfoForm::SavedText}));
    Type("abcd", "1", "5", "1");
    form->view.IsOptInLeaderboard->SetIsOn(false);
    EXPECT_EQ(Save(), QStringList({OrgInfoForm::SavedText}));
    // One save from above plus the two just made.
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[1]["OrgName"], " abcd ");
    EXPECT_EQ(Sent()[2]["IsOptInLeaderboard"], false);
    // The opt-in flag is kept in the cached profile as well as in the record, and a successful
    // save has to update both.
    EXPECT_FALSE(data->AllUserInfo->Data->IsOptInLeaderboard);
}

TEST_F(OrgSettingsTest, ARefusalOrNoReplyOnlyGivesTheFormBack)
{
    // "Fail" has four characters and passes the form's own checks, so the request goes out and the
    // refusal comes from the service. It brings no message at all, only a usable button again.
    Type("Fail", "2", "1", "8");
    EXPECT_TRUE(Save().isEmpty());
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(form->view.SubmitButton->IsInteractable());
    EXPECT_TRUE(form->view.LoaderIcon->isHidden());
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Northbridge Performance Lab");

    service.SetFault(RouteKey::Exact("PUT", "/api/admin/UpdateOrgInfo"), Fault::Status(500));
    Type("Lakeside", "2", "1", "8");
    const QStringList shown = Save();
    // Only the success text is ruled out here; whether a failed call shows some other message is
    // left open.
    EXPECT_FALSE(shown.contains(OrgInfoForm::SavedText));
    EXPECT_TRUE(form->view.SubmitButton->IsInteractable());
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Northbridge Performance Lab");
    // An invalid field keeps its outline until a save passes it; showing the form again clears it.
    Type("ab", "2", "1", "8");
    Save();
    EXPECT_TRUE(form->view.InputName.outline->IsColorOverriden());
    host->hide();
    host->show();
    StepFrames(1);
    EXPECT_FALSE(form->view.InputName.outline->IsColorOverriden());
    // The refill drops the typed "ab" and returns to the record's name, which neither failed save
    // had changed.
    EXPECT_EQ(form->view.InputName.input->Text(), "Northbridge Performance Lab");
}

// The programs are filed by category in title order; of several programs with the default's
// id the last is chosen; a program chosen in the dropdown is the one sent.
TEST_F(OrgSettingsTest, TheDefaultProgramIsChosenFromItsCategory)
{
    OrgInfoData org = Record();
    org.OrgDetails->DefaultVXpInstance = "vxp-twin";
    org.OrgPrograms = std::vector<OrgInfoProgram>{{"vxp-twin", "Zig", "core"}, {"vxp-sprint", "Sprint", "custom"},
                                                  {"vxp-twin", "Agility", "baseline"}, {"vxp-base", "Balance", "core"}};
    data->OrganizationInfo = org;
    // The form was filled in SetUp, so the replaced record reaches the fields through this call.
    form->ResetFields();
    DropdownCategory* programs = form->view.DefaultProgram.dropdown;
    // Title order: Agility, Balance, Sprint, Zig; the twins are 0 and 3.
    EXPECT_EQ(programs->SelectedIndex, 3);
    // Flattens the sections in display order to "category:title". Sections do not follow the
    // titles, since Agility sorts first but sits in the second one; titles are ordered within a
    // section, and "custom" is filed under "other".
    QStringList filed;
    for (const auto& section : programs->_sections)
        for (const DropdownSelectItem& item : section->Items) filed << section->Category + ":" + item.Name;
    EXPECT_EQ(filed, QStringList({"core:Balance", "core:Zig", "baseline:Agility", "other:Sprint"}));

    programs->Open();
    programs->_sections[2]->Expand();
    StepFrames(10);
    const auto rows = programs->_sections[2]->Rows();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->SelectButton->onClick.Invoke();
    StepFrames(10);
    // The index is Sprint's place among all four titles, not its row 0 within the section.
    EXPECT_EQ(programs->SelectedIndex, 2);
    Type("Lakeside", "2", "1", "8");
    EXPECT_EQ(Save(), QStringList({OrgInfoForm::SavedText}));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]["DefaultVXpInstance"], "vxp-sprint");
}

// Without programs nothing is chosen: the save names the program and sends nothing.
TEST_F(OrgSettingsTest, NoProgramIsRefused)
{
    OrgInfoData org = Record();
    org.OrgPrograms = std::vector<OrgInfoProgram>{};
    data->OrganizationInfo = org;
    form->ResetFields();
    // -1 means no selection, which the save must catch before it looks up a program id.
    EXPECT_EQ(form->view.DefaultProgram.dropdown->SelectedIndex, -1);
    Type("Lakeside", "2", "1", "8");
    EXPECT_EQ(Save(), QStringList({OrgInfoForm::ProgramErrorText}));
    EXPECT_TRUE(form->view.DefaultProgram.outline->IsColorOverriden());
    EXPECT_TRUE(Sent().empty());
}

// No picture upload exists: the hub refuses and says so, and the frame keeps its picture.
TEST_F(OrgSettingsTest, AChosenPictureIsRefusedHonestly)
{
    ASSERT_TRUE(form->view.ProfilePicture);
    // Raises the picker's event directly, so no file dialog is involved.
    form->view.ProfilePicture->OnImageSelected.Invoke(QStringLiteral("/tmp/logo.png"), QByteArray("png"));
    StepFrames(3);
    QStringList texts;
    for (const Toast& t : toasts) texts << t.text;
    EXPECT_TRUE(texts.contains(DataEditManager::OrgPictureUnavailableText));
    EXPECT_FALSE(form->view.ProfilePicture->Image->HasSprite());
}
