#pragma once
// The demo organisation's members, kept for the service's run: trainees (invitations,
// deactivated, baseline, external and self-paying ones among them), trainers (one inactive),
// groups and programs. It answers the three paged list reads ("admin/GetUsers",
// "admin/GetAdmins", "admin/GetGroups": paging, any sort key both ways, every filter) through
// one filter function, and "admin/GetOrgDetails" computed from the same lists.
#include "tools/fakeservice/RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FakeService;

class DemoOrganization {
public:
    using Json = nlohmann::ordered_json;
    enum class List { Users, Admins, Groups };

    // The demo's members plus `extraTrainees` generated ones; dates are counted back from
    // `todayIso` ("yyyy-MM-dd"; empty: the real date).
    explicit DemoOrganization(int extraTrainees = 0, std::string todayIso = {});

    // Sets the four routes, the invitations' and the writes on a selection (DemoSelectionWrites);
    // the organisation lives as long as the service keeps them.
    static void Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation);

    // Whether a row passes the request's filters and search (the one filter function, for the
    // reads and for the writes that act on a selection).
    bool Matches(List list, const Json& row, const RecordedRequest& request) const;
    // The reply of a page read.
    Json Page(List list, const RecordedRequest& request) const;
    Json OrgDetails() const;

    std::vector<Json> users;   // OrgUser records
    std::vector<Json> admins;  // OrgAdmin records
    std::vector<Json> groups;  // OrgGroup records
    std::vector<Json> programs;  // OrgInfoProgram records
    Json details;  // OrgInfoDetails without the counts
    // Guards the lists for the service's threads, shared by every route that reads or changes them.
    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();

private:
    int ActivityBucket(const std::string& lastSession) const;
    void AddTrainee(int number, const std::string& group, const std::string& trainer);
    long _today = 0;  // days since the epoch
};
