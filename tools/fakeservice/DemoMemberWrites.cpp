/*
 * Serves the demo organisation's member creation, invitation and import requests, plus the
 * spreadsheet templates for imports. Each write turns its request into a DemoMember, checks the
 * address against the shared book and hands the member to DemoMemberBook::Add, which assigns an id
 * and, when an organisation is attached, appends a row to its lists. The book's own mutex guards
 * its addresses and members; the organisation has a separate lock, taken inside the book's when
 * both are needed. Install seeds the book before it registers the routes, so addresses already
 * listed are refused from the first request.
 */
#include "tools/fakeservice/DemoMemberWrites.h"

#include "tools/fakeservice/DemoAccountWrites.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/DemoText.h"
#include "tools/fakeservice/FakeService.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>
#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

using DemoText::Lower;
using DemoText::Trimmed;
std::string Text(const Json& body, const char* key) { return DemoText::Field(body, key); }

// Builds the envelope these writes answer with. Without `data` the "Data" field is a JSON null;
// callers that need an empty text there pass "" themselves.
FakeReply Reply(const char* result, const std::string& message, Json data = nullptr)
{
    return FakeReply::Json(Json{{"Data", std::move(data)}, {"Result", result}, {"Message", message}}.dump());
}

// Fills only the fields that every source of members has. Group, trainer, program and package stay
// empty and the external and self-paying flags false until the caller sets them.
DemoMember Person(std::string id, std::string first, std::string last, std::string email, std::string status,
                  std::string role, bool invitation)
{
    DemoMember m;
    m.id = std::move(id);
    m.firstName = std::move(first);
    m.lastName = std::move(last);
    m.email = std::move(email);
    m.status = std::move(status);
    m.role = std::move(role);
    m.isInvitation = invitation;
    return m;
}

// A member as a creation or an invitation describes it.
DemoMember FromBody(const Json& body, bool invitation)
{
    // The id stays empty, which tells Add to assign one. Names are dropped for an invitation even
    // if the body carries them. Any non-zero CurStatus becomes "1", so 2 is stored as inactive
    // too; the is_object checks come first because value() throws on other JSON types.
    DemoMember m = Person({}, invitation ? std::string() : Text(body, "FirstName"), invitation ? std::string() : Text(body, "LastName"),
                 Text(body, "Email"), body.is_object() && body.value("CurStatus", 0) != 0 ? "1" : "0", Text(body, "Role"),
                 invitation);
    m.groupId = Text(body, "GroupId");
    m.trainerId = Text(body, "InvitedUserId");
    m.programId = Text(body, "ProgramId");
    m.package = Text(body, "UserPackage");
    m.isExternal = body.is_object() && body.value("IsExternal", false);
    return m;
}

// Callers pass the address already trimmed, since it is quoted in the message as given.
FakeReply InUse(const std::string& email) { return Reply("Fail", "The address " + email + " is already in use."); }

// Cuts a line at every separator and keeps empty cells, so that column numbers from the header fit
// the rows.
std::vector<std::string> Split(const std::string& line, char by)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, by)) cells.push_back(cell);
    // getline reports nothing after a final separator, so "a,b," would give two cells; this adds
    // the empty third. An empty line gives no cells at all.
    if (!line.empty() && line.back() == by) cells.emplace_back();
    return cells;
}

// The import file as the client validated it: a header naming its columns, then rows; rows of
// nothing but commas and blanks are skipped.
struct ImportFile {
    // Column positions found in the header, counted from 0; -1 means the file has no such column.
    int first = -1, last = -1, password = -1, email = -1, status = -1;
    std::vector<std::vector<std::string>> rows;

    // Takes the first line as the header whatever it holds, then collects the rows unchanged;
    // trimming waits until Cell reads them.
    static ImportFile Read(const std::string& content)
    {
        ImportFile file;
        std::istringstream in(content);
        std::string line;
        bool header = true;
        while (std::getline(in, line)) {
            // Files with CRLF line ends leave a carriage return here, which would otherwise stay
            // on the last cell of the line.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::vector<std::string> cells = Split(line, ',');
            if (header) {
                header = false;
                for (int c = 0; c < int(cells.size()); ++c) {
                    const std::string name = Lower(cells[c]);
                    // A column is recognised by a part of its name in any letter case, so "Email
                    // (optional)" is the email column. The tests run in order and the first hit
                    // decides; a name matching none is ignored.
                    int* slot = name.find("first name") != std::string::npos  ? &file.first
                                : name.find("last name") != std::string::npos ? &file.last
                                : name.find("password") != std::string::npos  ? &file.password
                                : name.find("email") != std::string::npos     ? &file.email
                                : name.find("status") != std::string::npos    ? &file.status
                                                                              : nullptr;
                    // When two columns match the same name, the first one keeps the slot.
                    if (slot && *slot < 0) *slot = c;
                }
                continue;
            }
            // Skipped rows never enter `rows`, so they do not count among the members not added
            // either.
            if (line.find_first_not_of(", \t") == std::string::npos) continue;
            file.rows.push_back(cells);
        }
        return file;
    }
    std::string Cell(const std::vector<std::string>& row, int column) const
    {
        // A row may be shorter than the header: with the status in column 4, a row of two cells
        // reads as an empty status. The same empty text stands for a column the file does not
        // have.
        return column >= 0 && column < int(row.size()) ? Trimmed(row[column]) : std::string();
    }
    // The password column alone tells the two kinds of file apart: with it the rows are members to
    // create, without it people to invite.
    bool IsCreation() const { return password >= 0; }
    // Both kinds need a status column. A creation also needs both name columns and may lack the
    // email one; an invitation needs the email column.
    bool IsValid() const { return status >= 0 && (IsCreation() ? first >= 0 && last >= 0 : email >= 0); }
};

// Adds the rows one at a time and counts those whose address is taken, so a single duplicate does
// not stop the rest of the file.
FakeReply Import(DemoMemberBook& book, const RecordedRequest& request)
{
    // With exceptions turned off, a malformed body gives a discarded value instead of throwing out
    // of the handler.
    const Json body = Json::parse(request.body, nullptr, false);
    const ImportFile file = ImportFile::Read(Text(body, "Content"));
    const bool trainers = Lower(request.QueryValue("inviteTrainers")) == "true";
    if (!file.IsValid() || file.rows.empty()) return Reply("Fail", "The file could not be read.");
    if (trainers && file.IsCreation()) return Reply("Fail", "Trainers can only be invited.");
    const std::string role = trainers ? "ORG_ADMIN" : "END_USER";

    if (file.IsCreation()) {
        Json output = Json::array();
        for (const auto& row : file.rows) {
            // Only "active", in any letter case, gives status "0"; a blank or unknown word makes
            // the member inactive.
            DemoMember member = Person({},
                              file.Cell(row, file.first),
                              file.Cell(row, file.last),
                              file.Cell(row, file.email),
                              Lower(file.Cell(row, file.status)) == "active" ? "0" : "1",
                              role,
                              false);
            // Addresses are optional for created members, so a blank one passes. Add records each
            // address at once, which means a second row with the same address in this file is
            // skipped as well.
            if (!member.email.empty() && book.AddressInUse(member.email)) continue;
            // Passed as a copy because the names are still needed for the output row below.
            const std::string id = book.Add(member);
            // The password goes back as the file gave it; it is not stored in the book.
            output.push_back({{"FirstName", member.firstName},
                              {"LastName", member.lastName},
                              {"UserId", id},
                              {"Password", file.Cell(row, file.password)},
                              {"DownloadUrl", DemoMemberWrites::DownloadUrl}});
        }
        // Each added row has one output entry, so the difference is the number skipped: five rows
        // with two taken addresses give three entries and 2 here.
        const int notAdded = int(file.rows.size()) - int(output.size());
        return Reply("Success", "",
                     Json{{"Type", "CreateUsers"}, {"CSVOutput", std::move(output)}, {"NbOfUsersNotAdded", notAdded}});
    }
    // Invitations produce no output rows, so the skipped ones have to be counted directly.
    int notAdded = 0;
    for (const auto& row : file.rows) {
        const std::string email = file.Cell(row, file.email);
        if (book.AddressInUse(email)) {
            ++notAdded;
            continue;
        }
        book.Add(Person({}, {}, {}, email, Lower(file.Cell(row, file.status)) == "active" ? "0" : "1", role, true));
    }
    return Reply("Success", "",
                 Json{{"Type", "InviteUsers"}, {"CSVOutput", Json::array()}, {"NbOfUsersNotAdded", notAdded}});
}

// `header` and `sample` run in parallel: Template reads a sample cell for each header cell, so
// `sample` must be at least as long as `header`.
struct TemplateSpec {
    const char* name;
    std::vector<const char*> header;
    std::vector<const char*> sample;
};

const std::vector<TemplateSpec>& Templates()
{
    // The column names must stay recognisable to ImportFile::Read, or a filled-in template would
    // no longer import. The ones with a "Password" column read back as creations, the others as
    // invitations.
    static const std::vector<TemplateSpec> specs = {
        {"CreateUserPackageTemplate.xlsx",
         {"First Name", "Last Name", "Password", "Email (optional)", "Status"},
         {"Mia", "Chen", "Sample123", "mia.chen@example.org", "Active"}},
        {"InviteUserPackageTemplate.xlsx", {"Email", "Status"}, {"mia.chen@example.org", "Active"}},
        {"CreateUserTemplate.xlsx",
         {"First Name", "Last Name", "Password", "Email (optional)", "Status"},
         {"Mia", "Chen", "Sample123", "", "Inactive"}},
        {"InviteUserTemplate.xlsx", {"Email", "Status"}, {"mia.chen@example.org", "Inactive"}},
        {"InviteTrainerTemplate.xlsx", {"Email", "Status"}, {"coach@example.org", "Active"}},
    };
    return specs;
}
}  // namespace

bool DemoMemberBook::AddressInUse(const std::string& email) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    // A blank address is never in use, so many members can go without one. Others are compared
    // trimmed and lower-cased, the form in which the set stores them.
    return !Trimmed(email).empty() && _addresses.count(Lower(Trimmed(email))) > 0;
}

// Reserves an address without adding a member; a blank one is ignored.
void DemoMemberBook::TakeAddress(const std::string& email)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (!Trimmed(email).empty()) _addresses.insert(Lower(Trimmed(email)));
}

// Stores a member under its id, replacing the record of an id already known. An empty id marks a
// new member.
std::string DemoMemberBook::Add(DemoMember member)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const bool isNew = member.id.empty();
    // Both prefixes draw on one counter, so a member "nb-301" is followed by an invitation
    // "inv-302".
    if (isNew) member.id = (member.isInvitation ? "inv-" : "nb-") + std::to_string(_nextId++);
    if (!Trimmed(member.email).empty()) _addresses.insert(Lower(Trimmed(member.email)));
    // Members that arrive with an id are already in the organisation's lists; adding a row for
    // them would show them twice. The organisation's lock is taken inside this call, while the
    // book's is held.
    if (isNew) AddToOrganization(member);
    // Copied out first, as the member is moved away on the next line.
    const std::string id = member.id;
    _members[id] = std::move(member);
    return id;
}

// Copies the users and administrators the organisation lists into the book, with only their
// identity, address, status and role. Without an organisation it does nothing.
void DemoMemberBook::SeedFromOrganization()
{
    if (!_organisation) return;
    std::vector<DemoMember> known;
    {
        std::lock_guard<std::mutex> guard(*_organisation->lock);
        for (const auto* list : {&_organisation->users, &_organisation->admins})
            for (const DemoOrganization::Json& row : *list)
                known.push_back(Person(row.value("Instance", ""), row.value("FirstName", ""), row.value("LastName", ""),
                                 row.value("Email", ""), row.value("CurStatus", "0"), row.value("Role", ""),
                                 row.value("IsInvite", false)));
    }
    // Runs after the organisation's lock is released. Add takes the book's lock, and other methods
    // take the organisation's inside that one; nesting them the other way round here could
    // deadlock.
    for (DemoMember& member : known) Add(std::move(member));
}

// Called from Add with the book's mutex held; it takes the organisation's lock itself, so the
// caller must not hold that one.
void DemoMemberBook::AddToOrganization(const DemoMember& m)
{
    if (!_organisation) return;
    std::lock_guard<std::mutex> guard(*_organisation->lock);
    DemoOrganization& org = *_organisation;
    // The member carries only ids, while list rows also show names. An id that matches no group or
    // administrator leaves its name empty.
    std::string groupName, adminName;
    for (const auto& g : org.groups)
        if (g.value("Instance", "") == m.groupId) groupName = g.value("GroupName", "");
    for (const auto& a : org.admins)
        if (a.value("Instance", "") == m.trainerId) adminName = a.value("FirstName", "") + " " + a.value("LastName", "");
    // An empty package becomes "3d_full". For the user type the package is looked at before the
    // external flag, so an external member with a "baseline" package is listed as "baseline".
    DemoOrganization::Json row = {{"Instance", m.id}, {"FirstName", m.firstName}, {"LastName", m.lastName},
                                  {"Email", m.email}, {"Role", m.role}, {"AdminName", adminName},
                                  {"GroupName", groupName}, {"GroupId", m.groupId}, {"AdminId", m.trainerId},
                                  {"sCurrentVXp", m.programId}, {"CurStatus", m.status}, {"InvitedUserId", m.trainerId},
                                  {"IsB2B2C", m.isSelfPaying}, {"IsInvite", m.isInvitation},
                                  {"IsAbleToDoOpenTraining", false}, {"RegDate", ""}, {"LastSessionDate", ""},
                                  {"UserPackage", m.package.empty() ? "3d_full" : m.package},
                                  {"UserType", m.package.find("baseline") != std::string::npos ? "baseline"
                                               : m.isExternal                                    ? "external"
                                                                                                 : "full"},
                                  {"HasCustomizableProgram", true}, {"Target", 0}, {"TrialDuration", 0}};
    // The role picks the list: "ORG_ADMIN" goes among the administrators, any other role among the
    // users. The zero counts are placeholders, as DemoOrganization::Page works them out again for
    // each reply.
    if (m.role == "ORG_ADMIN") {
        row["NumGroups"] = "0";
        row["NumUsers"] = "0";
        row["IsAbleToAddEndusers"] = false;
        org.admins.push_back(std::move(row));
    } else {
        org.users.push_back(std::move(row));
    }
}

// Changes the book's record first and then the organisation's row, both under the book's lock, so
// another write cannot come between them.
bool DemoMemberBook::Rename(const std::string& id, const std::string& first, const std::string& last)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _members.find(id);
    if (it == _members.end()) return false;
    it->second.firstName = first;
    it->second.lastName = last;
    // The book does not note which list holds a member, so both are searched.
    if (_organisation) {
        std::lock_guard<std::mutex> guard(*_organisation->lock);
        for (auto* list : {&_organisation->users, &_organisation->admins})
            for (auto& row : *list)
                if (row.value("Instance", "") == id) {
                    row["FirstName"] = first;
                    row["LastName"] = last;
                }
    }
    return true;
}

// Works on the trimmed, lower-cased form for every comparison, and changes nothing when it returns
// false. A blank address is refused.
bool DemoMemberBook::ChangeAddress(const std::string& id, const std::string& email)
{
    const std::string wanted = Lower(Trimmed(email));
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _members.find(id);
    if (it == _members.end() || wanted.empty()) return false;
    const std::string own = Lower(Trimmed(it->second.email));
    // The member's own address is allowed, so a change of letter case alone succeeds.
    if (wanted != own && _addresses.count(wanted)) return false;
    // The old address must go before the new one is added: when both are equal, erasing last would
    // leave the member's address unregistered.
    if (!own.empty()) _addresses.erase(own);
    _addresses.insert(wanted);
    // The record keeps the letter case as typed; only the set of addresses is lower-cased.
    it->second.email = Trimmed(email);
    if (_organisation) {
        std::lock_guard<std::mutex> guard(*_organisation->lock);
        for (auto* list : {&_organisation->users, &_organisation->admins})
            for (auto& row : *list)
                if (row.value("Instance", "") == id) row["Email"] = Trimmed(email);
    }
    return true;
}

// Returns a copy made under the lock, so the caller can read it while other requests change the
// book.
DemoMember DemoMemberBook::Member(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _members.find(id);
    return it == _members.end() ? DemoMember{} : it->second;
}

// The copies come in the text order of their ids: "inv-302" stands before "nb-301", and "nb-1000"
// before "nb-301".
std::vector<DemoMember> DemoMemberBook::Members() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<DemoMember> members;
    for (const auto& [id, member] : _members) members.push_back(member);
    return members;
}

// Writes the workbook to a temporary file and returns its bytes. An unknown name or a failure in
// the library gives an empty string, which the route answers with 404.
std::string DemoMemberWrites::Template(const std::string& name)
{
    const auto& specs = Templates();
    const auto spec = std::find_if(specs.begin(), specs.end(), [&](const TemplateSpec& s) { return s.name == name; });
    if (spec == specs.end()) return {};
    // The folder and the workbook in it are removed when this goes out of scope, on early returns
    // too.
    QTemporaryDir folder;
    const std::string path = folder.filePath("template.xlsx").toStdString();
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook) return {};
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Members");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    for (size_t c = 0; c < spec->header.size(); ++c) {
        // Row 0 takes the bold column name and row 1 the plain sample value below it.
        worksheet_write_string(sheet, 0, lxw_col_t(c), spec->header[c], bold);
        worksheet_write_string(sheet, 1, lxw_col_t(c), spec->sample[c], nullptr);
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 22, nullptr);
    }
    // Closing is what writes the file and frees the workbook, so it has to come before the read
    // below, and no sheet or format may be used after it.
    if (workbook_close(workbook) != LXW_NO_ERROR) return {};
    // Binary mode matters: an xlsx file is a zip archive, and newline translation would damage it.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

Status DemoMemberWrites::Install(FakeService& service, const std::string& demoFolder,
                                 std::shared_ptr<DemoMemberBook> book)
{
    // A book made here has no organisation, so the seeding below does nothing and new members show
    // in no organisation list.
    if (!book) book = std::make_shared<DemoMemberBook>();
    book->SeedFromOrganization();
    std::ifstream usersFile(demoFolder + "/org-users.json", std::ios::binary);
    // A missing fixture fails the installation before any route is set.
    if (!usersFile)
        return Status::Fail(QString::fromStdString("Cannot read the demo fixture " + demoFolder + "/org-users.json"));
    const Json users = Json::parse(usersFile, nullptr, false);
    // A fixture of another shape adds no members but is not an error. An id that the organisation
    // already supplied gets its record replaced by the fixture's.
    if (users.is_object() && users.contains("Data") && users["Data"].is_object() && users["Data"].contains("Users"))
        for (const Json& user : users["Data"]["Users"])
            book->Add(Person(Text(user, "Instance"), Text(user, "FirstName"), Text(user, "LastName"), Text(user, "Email"),
                       "0", Text(user, "Role"), false));

    // Each handler holds its own shared pointer, so the book lives as long as the routes do.
    service.SetRoute(RouteKey::Exact("POST", "/api/admin/CreateUser"), [book](const RecordedRequest& request) {
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object()) return Reply("Fail", "The request could not be read.");
        const std::string email = Text(body, "Email");
        // A blank address passes, since a created member may have none.
        if (book->AddressInUse(email)) return InUse(Trimmed(email));
        const std::string id = book->Add(FromBody(body, false));
        // The service keeps only the digest: the password goes back empty.
        return Reply("Success", "", Json{{"UserId", id}, {"Password", ""}, {"DownloadUrl", DownloadUrl}});
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/admin/InviteUser"), [book](const RecordedRequest& request) {
        const Json body = Json::parse(request.body, nullptr, false);
        const std::string email = Text(body, "Email");
        // An invitation, unlike a creation, must have an address.
        if (Trimmed(email).empty()) return Reply("Fail", "An invitation needs an e-mail address.");
        if (book->AddressInUse(email)) return InUse(Trimmed(email));
        book->Add(FromBody(body, true));
        return Reply("Success", "", "");
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/admin/InviteB2B2CUser"), [book](const RecordedRequest& request) {
        // This request carries its address in the query string rather than in a JSON body.
        const std::string email = request.QueryValue("email");
        if (Trimmed(email).empty()) return Reply("Fail", "An invitation needs an e-mail address.");
        if (book->AddressInUse(email)) return InUse(Trimmed(email));
        DemoMember member = Person({}, {}, {}, email, "0", "END_USER", true);
        // Must be set before Add, which copies the flag into the organisation's row.
        member.isSelfPaying = true;
        book->Add(member);
        return Reply("Success", "", "");
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/admin/ImportUsers"),
                     [book](const RecordedRequest& request) { return Import(*book, request); });
    // At the host's root, and under the content host the client derives from the service's.
    for (const std::string folder : {"/UploadTemplates/", "/content/UploadTemplates/"})
        service.SetRoute(RouteKey::Prefix("GET", folder), [folder](const RecordedRequest& request) {
            // What follows the folder in the path is the template's name and must match one
            // exactly, letter case included.
            const std::string workbook = Template(request.path.substr(folder.size()));
            if (workbook.empty()) return FakeReply::Text("Not found", 404);
            FakeReply reply = FakeReply::Text(workbook);
            reply.contentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
            return reply;
        });
    // Handing over the same book lets these writes work on the members and addresses seeded above.
    DemoAccountWrites::Install(service, book);
    return Success();
}
