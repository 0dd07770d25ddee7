#pragma once
// The demo organisation's member writes: "admin/CreateUser", "admin/InviteUser",
// "admin/InviteB2B2CUser" and "admin/ImportUsers" (members or, with "inviteTrainers", trainers)
// over one book of addresses and members kept for the run, the import's five spreadsheet
// templates under "/UploadTemplates/", and the account writes of DemoAccountWrites.
#include "engine/core/Result.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class FakeService;

struct DemoMember {
    std::string id;
    std::string firstName, lastName, email;
    std::string status;  // "0" active, "1" inactive
    std::string role;    // "END_USER" or "ORG_ADMIN"
    bool isInvitation = false;
    std::string groupId, trainerId, programId, package;
    bool isExternal = false, isSelfPaying = false;
};

class DemoOrganization;

// What the writes did, shared with whatever lists the organisation's members.
class DemoMemberBook {
public:
    DemoMemberBook() = default;
    // New and renamed members also go into the organisation's lists, so its reads show them.
    explicit DemoMemberBook(std::shared_ptr<DemoOrganization> organisation) : _organisation(std::move(organisation)) {}
    // The addresses and ids of the members the organisation lists already.
    void SeedFromOrganization();

    // An address counts once, whatever its letter case.
    bool AddressInUse(const std::string& email) const;
    void TakeAddress(const std::string& email);
    // The new member's id ("nb-301", "nb-302" ...).
    std::string Add(DemoMember member);
    // False for an id the book does not know.
    bool Rename(const std::string& id, const std::string& first, const std::string& last);
    // Gives the member `email` (trimmed) and frees its old address; false when another member
    // has it already, or for an id the book does not know.
    bool ChangeAddress(const std::string& id, const std::string& email);
    std::vector<DemoMember> Members() const;
    // The member of that id, or an empty id.
    DemoMember Member(const std::string& id) const;
    std::shared_ptr<DemoOrganization> Organization() const { return _organisation; }

private:
    mutable std::mutex _mutex;
    std::set<std::string> _addresses;  // lower-cased
    std::map<std::string, DemoMember> _members;
    void AddToOrganization(const DemoMember& member);
    std::shared_ptr<DemoOrganization> _organisation;
    int _nextId = 301;
};

namespace DemoMemberWrites {
inline constexpr const char* DownloadUrl = "https://downloads.northbridge.example/vxo/setup";
// `demoFolder`: tools/fakeservice/fixtures/demo; its members' addresses and ids seed the book.
Status Install(FakeService& service, const std::string& demoFolder, std::shared_ptr<DemoMemberBook> book = {});
// A template's workbook: one sheet with the header row of its file and one sample row.
std::string Template(const std::string& name);
}
