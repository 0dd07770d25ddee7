// The coach page against the fake service over real HTTP: the partner test, the partner form's
// views and its address accepted only once the service has it, the copied link, the referral
// e-mail and the portal's sign-on.
#include "admin/coach/Coach.h"
#include "admin/coach/CoachScreen.h"
#include "admin/coach/DataManagerCoachStore.h"
#include "admin/coach/TableCoachUsers.h"
#include "core/net/APIUtils.h"
#include "core/tours/TourTriggers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "tests/admin/ShotOnRequest.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoCoach.h"

#include <QApplication>
#include <QClipboard>

namespace {
// Records each event instead of starting a tour, so the tests can count the events and inspect
// their parameters.
class FiredTours : public TourTriggers {
public:
    std::vector<EventSequence> fired;
    void TriggerEvent(EventSequence sequence) override { fired.push_back(std::move(sequence)); }
};
}

class CoachPageTest : public DataFixture {
protected:
    // The base setup runs first. The ports and the service routes are in place before the data
    // manager starts, and the token and referral domain are set only afterwards, on the running
    // store.
    void SetUp() override
    {
        DataFixture::SetUp();
        tours = std::make_shared<FiredTours>();
        TourTriggersPort::Install(tours);
        CoachStorePort::Install(std::make_shared<DataManagerCoachStore>());
        DemoCoach::Install(service);
        StartDataManager();
        data->AccessToken = "token-1";
        data->ConfigData.PartnerReferralDomain = "partner.example";
    }
    // The ports outlive a single test, so they are reset here to keep this test's tours and store
    // out of the next one, before the base class takes down its own part.
    void TearDown() override
    {
        CoachStorePort::Reset();
        TourTriggersPort::Reset();
        DataFixture::TearDown();
    }
    // The user record is stored before the page is built, because the organisation id decides
    // which form appears and a saved address decides the opening step. The host stays hidden
    // during the build, so the page first becomes visible, and activates, with everything in
    // place.
    void Open(const QString& orgId, const QString& savedAddress = {})
    {
        UserInfo user;
        user.sOrgId = orgId;
        user.CoachReferralLink = "https://refer.example/r/olivia";
        user.BexaloBusinessSiteAddress = savedAddress;
        AllUserInfo info;
        info.Result = "Success";
        info.Data = user;
        data->AllUserInfo = info;
        QWidget* view = CurrentScene().View();
        view->window()->resize(1300, 900);
        host = new QWidget(view);
        host->resize(1300, 900);
        host->hide();
        coach = CoachScreen::Build(host);
        host->show();
        view->window()->show();
        Step();
    }
    // Waits until no API call is running, then steps two more frames so that work following a
    // reply can finish. If the wait fails, the frames are skipped and the result is false.
    bool Settled() { return Pump([] { return APIUtils::RunningAPICalls() == 0; }) && (StepFrames(2), true); }
    std::vector<RecordedRequest> Sent(const char* path) const { return service.Log().ForPath(ApiPath(path)); }
    QString Link() const { return RichText::ToPlain(coach->view._bxfLink->Text()); }
    // A failed ASSERT inside this helper returns only from the helper; the calling test goes on
    // with its next line.
    void Submit(const QString& address)
    {
        coach->view._bxfBusinessAddress->SetText(address);
        coach->view._bxfSubmit->onClick.Invoke();
        ASSERT_TRUE(Settled());
    }

    void Shot(const QString& stem)
    {
        ShotOnRequest(host->window(), stem, [this] { StepFrames(1); });
    }

    std::shared_ptr<FiredTours> tours;
    QWidget* host = nullptr;
    Coach* coach = nullptr;
};

// Pure rule checks that need no page or service. The organisation rule is a prefix match that
// ignores case, so a name in the middle of an id does not count. An address has 1 to 50
// characters, and a hyphen may stand inside it but not at either end.
TEST(CoachRules, PartnerOrganisationsAndBusinessAddresses)
{
    const std::pair<const char*, bool> orgs[] = {
        {"BEXALO-west", true}, {"bexalo", true}, {"org-bexalo", false}, {"", false}, {"Bexal", false}};
    for (const auto& [id, partner] : orgs) EXPECT_EQ(Coach::IsPartnerOrganisation(id), partner) << id;

    const std::pair<QString, bool> addresses[] = {
        {QString(50, 'a'), true}, {QString(51, 'a'), false}, {"evil.com/?", false}, {"", false}, {" ", false},
        {"clinic-west", true}, {"-west", false}, {"west-", false}, {"a", true}, {"ünï", false}, {"a b", false},
    };
    for (const auto& [address, ok] : addresses) EXPECT_EQ(Coach::IsValidBusinessAddress(address), ok) << address.toStdString();
    EXPECT_EQ(Coach::PartnerLink("clinic-west", "partner.example"), "https://clinic-west.partner.example/en/pvd-41/");
}

TEST_F(CoachPageTest, FirstActivationFiresTheTourThenShowsTheLinkAndLoadsTheNetwork)
{
    Open("org-northbridge");
    // Open has already shown the page once, so exactly one event is expected here.
    ASSERT_EQ(tours->fired.size(), 1u);
    EXPECT_EQ(tours->fired[0].Trigger, SequenceTrigger::LoadPage);
    EXPECT_EQ(tours->fired[0].Parameters, Json({{"name", "coach"}}));
    EXPECT_FALSE(coach->view._formRegular->isHidden());
    EXPECT_TRUE(coach->view._formBexalo->isHidden());
    EXPECT_EQ(RichText::ToPlain(coach->view._regularLink->Text()), "https://refer.example/r/olivia");
    // The table fills from a service reply, so its total can be read only once isInit is set.
    ASSERT_TRUE(Pump([&] { return coach->view._tableCoachUsers->isInit; }));
    EXPECT_EQ(coach->view._tableCoachUsers->totalItems, 23);
    Shot("coach-page-plain");

    // Hiding and showing again activates the page a second time; neither the tour event nor the
    // user request may be repeated.
    host->hide();
    host->show();
    Step();
    EXPECT_EQ(tours->fired.size(), 1u) << "only the first activation";
    EXPECT_EQ(Sent("Coach/GetUsers").size(), 1u);

    coach->view._referralCopy->onClick.Invoke();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://refer.example/r/olivia");
    EXPECT_EQ(ToastTexts().back(), "Your referral link has been copied to the clipboard");
}

TEST_F(CoachPageTest, ThePartnerFormKeepsTheLastAcceptedAddress)
{
    Open("BEXALO-west");
    EXPECT_TRUE(coach->view._formRegular->isHidden());
    EXPECT_FALSE(coach->view._formBexalo->isHidden());
    // The steps are 0 for the first edit, which has no way back, 1 for the link, and 2 for editing
    // again, where the back button appears.
    EXPECT_EQ(coach->BexaloStep(), 0);
    EXPECT_TRUE(coach->view._bxfBack->isHidden());
    EXPECT_TRUE(coach->view._bxfLink->isHidden());
    Shot("coach-page-partner-edit");

    // Refused by the rule: nothing sent, the view stays.
    for (const QString& bad : {QString(51, 'a'), QString("evil.com/?"), QString()}) {
        // Cleared on each pass, so the comparison sees only the toast of this address.
        toasts.clear();
        Submit(bad);
        EXPECT_EQ(ToastTexts(), QStringList({"Please enter a valid Business Site Address."})) << bad.toStdString();
        EXPECT_EQ(coach->BexaloStep(), 0);
    }
    EXPECT_TRUE(Sent("Coach/UpdateBxBusinessAddress").empty());

    // Fifty characters is the longest address the rule accepts, the counterpart of the 51 refused
    // above.
    Submit(QString(50, 'c'));
    ASSERT_EQ(Sent("Coach/UpdateBxBusinessAddress").size(), 1u);
    EXPECT_EQ(Sent("Coach/UpdateBxBusinessAddress")[0].QueryValue("address"), std::string(50, 'c'));
    EXPECT_EQ(coach->BexaloStep(), 1);
    EXPECT_EQ(Link(), "https://" + QString(50, 'c') + ".partner.example/en/pvd-41/");
    EXPECT_EQ(data->AllUserInfo->Data->BexaloBusinessSiteAddress, QString(50, 'c'));
    Shot("coach-page-partner-link");

    // Re-edit, type, back: the last submitted link is shown and copied.
    coach->view._bxfChange->onClick.Invoke();
    EXPECT_EQ(coach->BexaloStep(), 2);
    EXPECT_FALSE(coach->view._bxfBack->isHidden());
    // Typed but not submitted, so this text must reach neither the link nor the clipboard.
    coach->view._bxfBusinessAddress->SetText("never-sent");
    coach->view._bxfBack->onClick.Invoke();
    EXPECT_EQ(coach->BexaloStep(), 1);
    EXPECT_EQ(Link(), "https://" + QString(50, 'c') + ".partner.example/en/pvd-41/");
    coach->view._bxfCopyLink->onClick.Invoke();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://" + QString(50, 'c') + ".partner.example/en/pvd-41/");

    // Refused by the service, or failed: the toast, the previous link, the form open for another try.
    struct Case {
        const char* behaviour;
        QString address;
        std::optional<Fault> fault;
        QString toast;
    };
    // The first address is turned down by the service's own answer, the second by an injected
    // status 500. Both must end in the same state.
    const Case cases[] = {
        {"refused", "taken", std::nullopt, "Oops, something went wrong. Please try again later."},
        {"500", "clinic-east", Fault::Status(500), "Oops, something went wrong. Please try again later."},
    };
    // Each pass starts from the link view, because the previous one ends with the back button.
    for (const Case& c : cases) {
        toasts.clear();
        coach->view._bxfChange->onClick.Invoke();
        // The fault has to be set before Submit, which sends the request and waits for it to
        // settle.
        if (c.fault) service.SetNextFault(RouteKey::Exact("POST", "/api/Coach/UpdateBxBusinessAddress"), *c.fault);
        Submit(c.address);
        EXPECT_EQ(ToastTexts(), QStringList({c.toast})) << c.behaviour;
        EXPECT_EQ(coach->BexaloStep(), 2) << c.behaviour;
        // The accepted address is held both by the page and in the stored user record, so both are
        // checked for an unwanted change.
        EXPECT_EQ(coach->bexaloBusinessAddress, QString(50, 'c')) << c.behaviour;
        EXPECT_EQ(data->AllUserInfo->Data->BexaloBusinessSiteAddress, QString(50, 'c')) << c.behaviour;
        EXPECT_TRUE(coach->view._bxfSubmit->Interactable()) << c.behaviour;
        coach->view._bxfBack->onClick.Invoke();
        EXPECT_EQ(Link(), "https://" + QString(50, 'c') + ".partner.example/en/pvd-41/") << c.behaviour;
    }
}

// With an address already stored, the page skips the edit step and opens at step 1 without a
// submit.
TEST_F(CoachPageTest, ASavedAddressOpensOnTheLink)
{
    Open("bexalo-north", "clinic-north");
    EXPECT_EQ(coach->BexaloStep(), 1);
    EXPECT_EQ(Link(), "https://clinic-north.partner.example/en/pvd-41/");
    EXPECT_TRUE(coach->view._bxfLinkField->isHidden());
}

TEST_F(CoachPageTest, TheReferralEmailIsTrimmedCheckedAndEscaped)
{
    Open("org-northbridge");
    struct Case {
        const char* typed;
        size_t sent;  // requests so far
        QString toast;
    };
    // The sent counts accumulate over the loop: the malformed entry leaves 0 requests, and the
    // valid one makes it 1.
    const Case cases[] = {
        {"nope", 0, "Please enter a valid email."},
        {" kim@clinic.org ", 1, "An email has been sent."},
    };
    for (const Case& c : cases) {
        toasts.clear();
        coach->view._referralEmail->SetText(c.typed);
        coach->view._referralEmailSend->onClick.Invoke();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Sent("Coach/SendReferralEmail").size(), c.sent) << c.typed;
        EXPECT_EQ(ToastTexts(), QStringList({c.toast})) << c.typed;
        EXPECT_TRUE(coach->view._referralEmail->Interactable()) << c.typed;
        EXPECT_TRUE(coach->view._referralEmailSend->Interactable()) << c.typed;
        // Only the request gets the trimmed text; the field still holds the blanks as typed.
        EXPECT_EQ(coach->view._referralEmail->Text(), c.typed) << "the field keeps its text";
    }
    const RecordedRequest sent = Sent("Coach/SendReferralEmail")[0];
    EXPECT_EQ(sent.QueryValue("email"), "kim@clinic.org");
    // The raw query is compared as well as the decoded value, because only the raw form shows that
    // the @ was escaped as %40.
    EXPECT_EQ(sent.rawQuery, "email=kim%40clinic.org");
    EXPECT_EQ(sent.body, "{}");

    // A 500: the runner's toast, the controls back.
    toasts.clear();
    service.SetNextFault(RouteKey::Exact("POST", "/api/Coach/SendReferralEmail"), Fault::Status(500));
    // The field still holds the valid entry from the last case, so this click sends a second
    // request.
    coach->view._referralEmailSend->onClick.Invoke();
    // Read straight after the click, before any frames are pumped, to catch the button disabled
    // while the call is under way.
    EXPECT_FALSE(coach->view._referralEmailSend->Interactable());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ToastTexts(), QStringList({"Oops, something went wrong. Please try again later."}));
    EXPECT_TRUE(coach->view._referralEmailSend->Interactable());
}

TEST_F(CoachPageTest, TheSignOnButtonComesBackWhateverHappens)
{
    Open("org-northbridge");
    QStringList opened;
    // Replaces the opener with a recorder, so the test sees the address without launching a
    // browser.
    data->OpenURL = [&](const QString& url) { opened << url; };
    Reply("POST", "Coach/PAPSSOLoginAsync", R"({"Data":"https://portal.example/sso?t=1","Result":"Success","Message":""})");
    const RouteKey key = RouteKey::Exact("POST", "/api/Coach/PAPSSOLoginAsync");
    struct Case {
        const char* behaviour;
        std::optional<Fault> fault;
        // This count runs over the whole loop, while toasts are cleared for each case. It
        // therefore stays at 1 after the first case: the two failures open nothing more.
        int opened;
        int toasts;
    };
    // The last case is a reply that reports success but carries an empty address; it must be
    // handled as a failure, with a toast and nothing opened.
    const Case cases[] = {
        {"accepted", std::nullopt, 1, 0},
        {"dropped connection", Fault::Drop(), 1, 1},
        {"no address", Fault::Status(200, R"({"Data":"","Result":"Success","Message":""})"), 1, 1},
    };
    for (const Case& c : cases) {
        toasts.clear();
        if (c.fault) service.SetNextFault(key, *c.fault);
        coach->view._papSignOn->onClick.Invoke();
        // The button must be disabled as soon as it is clicked and enabled again once the call
        // settles, also when the connection drops.
        EXPECT_FALSE(coach->view._papSignOn->Interactable()) << c.behaviour;
        ASSERT_TRUE(Settled()) << c.behaviour;
        EXPECT_TRUE(coach->view._papSignOn->Interactable()) << c.behaviour;
        EXPECT_EQ(opened.size(), c.opened) << c.behaviour;
        EXPECT_EQ(int(toasts.size()), c.toasts) << c.behaviour;
    }
    EXPECT_EQ(opened, QStringList({"https://portal.example/sso?t=1"}));
}
