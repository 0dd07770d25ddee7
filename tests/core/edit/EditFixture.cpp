/*
 * Shared set-up and helpers for the edit tests. SetUp starts the data manager against the fake
 * service with an administrator signed in; a test then chooses replies, runs a task to its end,
 * and looks at the logged requests and toasts.
 */
#include "tests/core/edit/EditFixture.h"

#include "tests/core/data/ServiceReplies.h"

#include <QCryptographicHash>

void EditFixture::SetUp()
{
    DataFixture::SetUp();
    // Clears the edit manager left by an earlier test before the data manager starts.
    Singleton<DataEditManager>::ResetForTests();
    StartDataManager();
    data->ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
    data->ConfigData.BaseRequest = "/api/";
    data->ConfigData.LoginURL = "https://app.example.org/";
    data->SetAuthUserData(Auth("owner-1", "ORG_ADMIN", "owner-token"));
    service.SetJsonReply(RouteKey::Exact("GET", ApiPath("admin/GetOrgDetails")), ServiceReplies::OrgDetails("Acme"));
    service.Log().Clear();
}

// Stores the record directly, without a request, so the log stays empty.
void EditFixture::SeedOrganisation(int defaultTarget, int defaultTrialDuration, float defaultThreshold)
{
    OrgInfoDetails details;
    details.OrgName = "Seeded";
    details.DefaultTarget = defaultTarget;
    details.DefaultTrialDuration = defaultTrialDuration;
    details.DefaultThreshold = defaultThreshold;
    data->OrganizationInfo = OrgInfoData{};
    data->OrganizationInfo->OrgDetails = details;
}

void EditFixture::ServeAll(const std::string& json, int status)
{
    service.SetJsonReply(RouteKey::Prefix("*", "/api/"), json, status);
}

bool EditFixture::RunQuiet(Task task, int timeoutMs)
{
    TaskHandle handle = data->RunTask(std::move(task));
    // Waits for the task and for the running calls, because a task can end while a call it started
    // is still open. False means the time ran out.
    return Pump([&] { return !handle.IsRunning() && APIUtils::RunningAPICalls() == 0; }, timeoutMs);
}

std::vector<RecordedRequest> EditFixture::Writes() const
{
    std::vector<RecordedRequest> out;
    for (const RecordedRequest& r : service.Log().All())
        if (r.path != ApiPath("admin/GetOrgDetails")) out.push_back(r);
    return out;
}

size_t EditFixture::GenericToasts() const
{
    size_t count = 0;
    for (const Toast& t : toasts)
        if (t.text == "Oops, something went wrong. Please try again later.") ++count;
    return count;
}

// The data argument is inserted as raw JSON, such as null or an object, while result and message
// are put in quotes.
std::string EditFixture::Envelope(const std::string& result, const std::string& message, const std::string& data)
{
    return R"({"Data":)" + data + R"(,"Result":")" + result + R"(","Message":")" + message + R"("})";
}

// Hashes the Latin-1 bytes, not UTF-8, and gives 40 lowercase hex digits.
QString EditFixture::Sha1Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha1).toHex());
}
