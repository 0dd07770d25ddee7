/*
 * Keeps one in-memory program catalogue together with the members' queues, both loaded from a
 * fixture, and serves the routes that read and change them. The handlers share one Catalogue, and
 * its mutex is taken before it is touched; the helpers that take no lock rely on their caller
 * holding it. Creating, archiving and restoring a program update the UsedInVXp lists of session
 * modes and questionnaires, and the delete routes decide by those lists. A refused action is
 * answered with Result "Fail", a malformed body with status 400. Changes are not written back to
 * the fixture.
 */
#include "tools/fakeservice/DemoPrograms.h"

#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/FakeService.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <mutex>

namespace {
using Json = nlohmann::ordered_json;

// The state behind all the routes. The mutex is not recursive, so a function that locks it must
// not call another one that does.
struct Catalogue {
    std::mutex mutex;  // handlers run on the service's threads
    Json reply;        // the whole "GetOrgPrograms" reply
    Json members;      // member Instance to {"name", "queue" (program Instances), "current" (1-based)}
    int saved = 0;     // programs created during the run
    int savedModes = 0;  // session modes created during the run
    std::shared_ptr<const DemoOrganization> organisation;  // whose members a select-all reaches, optional
};

// Wraps the data in the service's envelope. A failure shows in Result and Message, not in the
// status, so the callers build their 400 replies without this function.
FakeReply Reply(const Json& data, bool success, const std::string& message = "")
{
    return FakeReply::Json(Json{{"Data", data}, {"Result", success ? "Success" : "Fail"}, {"Message", message}}.dump());
}

// Archived programs are found too, since bDeleted is not looked at; Restore depends on that. The
// pointer leads into the array and holds only until a program is added.
Json* ProgramOf(Catalogue& catalogue, const std::string& instance)
{
    for (Json& program : catalogue.reply["Data"]["VXp"])
        if (program.value("Instance", "") == instance) return &program;
    return nullptr;
}

// The form in which names are compared: "  Warm Up " and "warm up" both become "warm up", while
// blanks inside the name count. The lambdas take unsigned char because isspace and tolower are
// undefined for negative values.
std::string NameKey(std::string name)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    name.erase(name.begin(), std::find_if_not(name.begin(), name.end(), blank));
    // The reverse search stops at the last character that is not blank, and base() gives the
    // position just after it. A name of blanks alone is already empty at this point.
    name.erase(std::find_if_not(name.rbegin(), name.rend(), blank).base(), name.end());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// Visits own and preset records alike. The access by key adds a missing UsedInVXp as null, so `fn`
// must cope with null as well as with an array; a null value iterates as empty.
void ForEachInUseList(Catalogue& catalogue, const auto& fn)
{
    Json& data = catalogue.reply["Data"];
    for (const char* list : {"VXe", "VXePreset", "EAD", "EADPreset"})
        for (Json& record : data[list]) fn(record["UsedInVXp"]);
}

// The session modes and questionnaires of the program's phases, in order of appearance.
std::pair<Json, Json> UsedBy(Catalogue& catalogue, const Json& program)
{
    // Both lists keep the first appearance of an id and skip blank ones: options "a", "" and "a"
    // give just "a".
    Json modes = Json::array(), questionnaires = Json::array();
    const auto add = [](Json& list, const std::string& id) {
        if (!id.empty() && std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    };
    const Json& data = catalogue.reply["Data"];
    // The outer loop runs over the program's own phase ids, so the result follows the program's
    // order and not the catalogue's. An id found in neither phase list adds nothing. Access
    // through const references creates no keys, so the phase lists and each phase's SessionGroups
    // have to exist.
    for (const Json& phaseId : program["VXPPh"])
        for (const char* list : {"VXPPh", "VXPPhPreset"})
            for (const Json& phase : data[list]) {
                if (phase.value("Instance", "") != phaseId.get<std::string>()) continue;
                for (const Json& group : phase["SessionGroups"]) {
                    for (const char* option : {"Option1", "Option2", "Option3"}) add(modes, group.value(option, ""));
                    add(questionnaires, group.value("sEADId", ""));
                }
            }
    return {modes, questionnaires};
}

// Declared ahead of its definition because SequenceOf needs it.
const std::string* TextMember(const Json& object, const char* key);

// The members whose queue holds the program, in fixture order.
Json QueueHolders(Catalogue& catalogue, const std::string& instance)
{
    Json users = Json::array();
    for (auto& [id, member] : catalogue.members.items()) {
        const Json& queue = member["queue"];
        // The whole queue is searched, including programs the member has already passed. A queue
        // that names the program twice still gives one entry.
        if (std::find(queue.begin(), queue.end(), instance) == queue.end()) continue;
        users.push_back(Json{{"Instance", id}, {"FullName", member.value("name", "")}});
    }
    return users;
}

// A member not in the fixture starts with an empty queue.
Json& MemberOf(Catalogue& catalogue, const std::string& instance)
{
    // The access by key creates the entry, so even reading an unknown member's queue adds that
    // member. An ordered_json object keeps its entries in a vector, so adding another member can
    // invalidate the returned reference; finish with one before asking for the next.
    Json& member = catalogue.members[instance];
    if (!member.contains("queue")) member = Json{{"name", ""}, {"queue", Json::array()}, {"current", 0}};
    return member;
}

// Empty when no program has this Instance, so a queue entry with an unknown one is still sent,
// without a title.
std::string TitleOf(Catalogue& catalogue, const std::string& instance)
{
    const Json* program = ProgramOf(catalogue, instance);
    return program ? program->value("sTitle", "") : std::string();
}

// The queue as the service stores it: Instances with blanks around them, as it sends them.
FakeReply MemberQueue(Catalogue& catalogue, const std::string& memberId)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    // Refused before MemberOf runs, which would otherwise create a member with a blank id.
    if (memberId.empty()) return Reply(nullptr, false, "No member given.");
    const Json* member = &MemberOf(catalogue, memberId);
    Json entries = Json::array();
    int seq = 0;
    for (const Json& id : (*member)["queue"]) {
        const std::string instance = id.get<std::string>();
        // Elements of a braced list are evaluated left to right, so the increment here comes
        // before Seq reads the counter. The first entry of member m1 gets "itp-m1-1" and Seq "1".
        entries.push_back(Json{{"InstTemplatePropValueId", "itp-" + memberId + "-" + std::to_string(++seq)},
                               {"CreatedOn", "2026-01-05 09:00:00.000 +00:00"},
                               {"ParentInstanceId", memberId},
                               {"ParentInstance", memberId},
                               {"VXp", " " + instance + " "},
                               {"Seq", std::to_string(seq)},
                               {"sTitle", TitleOf(catalogue, instance)}});
    }
    // The position is sent as a number counted from 1, with 0 for a member who has no current
    // program, while Seq in the entries is text.
    return Reply(Json{{"VXPs", entries}, {"iCurVXp", member->value("current", 0)}}, true);
}

// The Instances of the body's ProgramSequence; empty with `unknown` set to an Instance that
// names no program.
std::vector<std::string> SequenceOf(Catalogue& catalogue, const std::string& bodyText, std::string& unknown, bool& valid)
{
    // Callers look at `valid` first, then at `unknown`, and only then use the ids. An empty array
    // is valid and gives no ids: AssignQueue clears the queue with it, AppendToQueues refuses it.
    // Repeated programs are kept.
    std::vector<std::string> ids;
    const Json body = Json::parse(bodyText, nullptr, false);
    valid = body.is_object() && body.contains("ProgramSequence") && body["ProgramSequence"].is_array();
    if (!valid) return ids;
    for (const Json& entry : body["ProgramSequence"]) {
        const std::string* id = TextMember(entry, "Id");
        if (!id || !ProgramOf(catalogue, *id)) {
            // An entry without a text Id gets a placeholder, because the callers recognise a
            // refused entry by `unknown` not being empty.
            unknown = id ? *id : std::string("(none)");
            return {};
        }
        ids.push_back(*id);
    }
    return ids;
}

// Replaces the member's queue; the current position stays, within the new queue.
FakeReply AssignQueue(Catalogue& catalogue, const std::string& memberId, const std::string& bodyText)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    if (memberId.empty()) return Reply("", false, "No member given.");
    Json* member = &MemberOf(catalogue, memberId);
    std::string unknown;
    bool valid = false;
    // `member` stays usable across this call, since SequenceOf looks only at programs and adds no
    // member.
    const std::vector<std::string> ids = SequenceOf(catalogue, bodyText, unknown, valid);
    if (!valid) return FakeReply::Json(R"({"Message":"The request is invalid."})", 400);
    if (!unknown.empty()) return Reply("", false, "No such program: " + unknown);
    (*member)["queue"] = ids;
    const int n = int(ids.size());
    // Position 3 with a new queue of two programs becomes 2, and position 0 with a queue that is
    // not empty becomes 1. An empty queue always ends at 0.
    int current = std::min(member->value("current", 0), n);
    if (current == 0 && n > 0) current = 1;
    (*member)["current"] = current;
    return Reply("", true);
}

// Appends the one program to the queue of every listed member (with exclude=True: of every
// member not listed).
FakeReply AppendToQueues(Catalogue& catalogue, const RecordedRequest& request)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    std::string unknown;
    bool valid = false;
    const std::vector<std::string> ids = SequenceOf(catalogue, request.body, unknown, valid);
    // A body that names an unknown program passes this test so that the next one can report it by
    // name. Otherwise there must be exactly one program, because ids.front() is used further down.
    if (!valid || (unknown.empty() && ids.size() != 1))
        return FakeReply::Json(R"({"Message":"The request is invalid."})", 400);
    if (!unknown.empty()) return Reply("", false, "No such program: " + unknown);
    std::vector<std::string> listed;
    const std::string users = request.QueryValue("Users");
    // A search that finds no comma is clamped to the text's length, so the last id needs none
    // after it: "a,b" gives "a", then "b", and `from` ends at 4, past the length of 3. An empty
    // text gives no ids.
    for (std::size_t from = 0; from <= users.size() && !users.empty();) {
        const std::size_t comma = std::min(users.find(',', from), users.size());
        listed.push_back(users.substr(from, comma - from));
        from = comma + 1;
    }
    // Only this exact spelling counts; any other value, or none, means that just the listed
    // members are meant.
    const bool exclude = request.QueryValue("exclude") == "True";
    // With exclude=True: every member with a queue here but the listed ones.
    std::vector<std::string> targets;
    if (exclude && catalogue.organisation) {
        // Every member of the list the request's filters cover but the listed ones: the trainers
        // when every listed id is a trainer's, else the trainees.
        const DemoOrganization& org = *catalogue.organisation;
        const auto isTrainer = [&](const std::string& id) {
            return std::any_of(org.admins.begin(), org.admins.end(),
                               [&](const Json& a) { return a.value("Instance", "") == id; });
        };
        // all_of is true for an empty list, so without the first test a select-all with nobody
        // left out would go to the trainers instead of the trainees.
        const bool trainers = !listed.empty() && std::all_of(listed.begin(), listed.end(), isTrainer);
        const DemoOrganization::List list = trainers ? DemoOrganization::List::Admins : DemoOrganization::List::Users;
        for (const Json& row : trainers ? org.admins : org.users) {
            const std::string id = row.value("Instance", "");
            // The request's filters are applied to each row again, so members outside the filtered
            // list get nothing although their ids are not listed.
            if (org.Matches(list, row, request) && std::find(listed.begin(), listed.end(), id) == listed.end())
                targets.push_back(id);
        }
    } else if (exclude) {
        // Without an organisation the members known are those of the fixture and those MemberOf
        // has added since.
        for (auto& [id, member] : catalogue.members.items())
            if (std::find(listed.begin(), listed.end(), id) == listed.end()) targets.push_back(id);
    } else {
        // The ids are taken as given: one without an entry gets a new queue through MemberOf, and
        // one listed twice gets the program twice.
        targets = listed;
    }
    // The reference is fetched anew for each target, since creating one member may move the
    // others. A program already in the queue is appended again, and the position changes only when
    // it was 0.
    for (const std::string& id : targets) {
        Json& member = MemberOf(catalogue, id);
        member["queue"].push_back(ids.front());
        if (member.value("current", 0) == 0) member["current"] = 1;
    }
    return Reply("", true);
}

// Moves the member on to the next program of the queue; refused at the last one.
FakeReply SkipProgram(Catalogue& catalogue, const std::string& memberId)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    if (memberId.empty()) return Reply("", false, "No member given.");
    Json* member = &MemberOf(catalogue, memberId);
    const int current = member->value("current", 0);
    // With two programs queued, position 1 moves to 2 and position 2 is refused. An empty queue is
    // refused as well, as 0 is not below 0, so a skip cannot carry the position past the end. The
    // queue keeps its programs; only the position moves.
    if (current >= int((*member)["queue"].size())) return Reply("", false, "The current program is the last one.");
    (*member)["current"] = current + 1;
    return Reply("", true);
}

// Marks the program as deleted and leaves it in the catalogue, where Restore can find it again.
FakeReply Archive(Catalogue& catalogue, const std::string& instance)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json* program = ProgramOf(catalogue, instance);
    if (!program) return Reply(nullptr, false, "No such program.");
    const Json users = QueueHolders(catalogue, instance);
    // The holders go back with the refusal, and nothing has been changed by then.
    if (!users.empty()) return Reply(Json{{"Users", users}}, false, "The program is in a member's queue.");
    (*program)["bDeleted"] = true;
    // Taking the Instance out of the in-use lists is what lets a mode or questionnaire be deleted
    // once no other program uses it. Erasing one occurrence is enough for the lists MarkInUse
    // fills, since it adds an Instance at most once.
    ForEachInUseList(catalogue, [&](Json& used) {
        const auto it = std::find(used.begin(), used.end(), instance);
        if (it != used.end()) used.erase(it);
    });
    return Reply(Json{{"Users", Json::array()}}, true);
}

// Adds the program to the in-use lists of what its phases use; the caller holds the lock.
std::pair<Json, Json> MarkInUse(Catalogue& catalogue, const Json& program)
{
    // The Instance is copied out first, and the phases must already be in the catalogue, because
    // UsedBy looks them up there.
    const std::string instance = program.value("Instance", "");
    auto [modes, questionnaires] = UsedBy(catalogue, program);
    Json& data = catalogue.reply["Data"];
    const auto mark = [&](const char* list, const Json& ids) {
        for (Json& record : data[list]) {
            if (std::find(ids.begin(), ids.end(), record.value("Instance", "")) == ids.end()) continue;
            Json& used = record["UsedInVXp"];
            // The test makes a second run harmless: restoring a program that was never archived
            // adds no second mark. A missing list starts as null, and push_back turns it into an
            // array.
            if (std::find(used.begin(), used.end(), instance) == used.end()) used.push_back(instance);
        }
    };
    for (const char* list : {"VXe", "VXePreset"}) mark(list, modes);
    for (const char* list : {"EAD", "EADPreset"}) mark(list, questionnaires);
    return {modes, questionnaires};
}

// The reverse of Archive. The in-use marks were erased without a copy, so they are worked out
// again from the program's phases, and the reply carries the ids found.
FakeReply Restore(Catalogue& catalogue, const std::string& instance)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json* program = ProgramOf(catalogue, instance);
    if (!program) return Reply(nullptr, false, "No such program.");
    (*program)["bDeleted"] = false;
    auto [modes, questionnaires] = MarkInUse(catalogue, *program);
    return Reply(Json{{"VXe", modes}, {"EAD", questionnaires}}, true);
}

// Replaces title and description together, so a body without a description blanks the stored one.
// The body is checked before the lock is taken, as that needs nothing from the catalogue.
FakeReply Rename(Catalogue& catalogue, const std::string& instance, const std::string& bodyText)
{
    const Json body = Json::parse(bodyText, nullptr, false);
    if (!body.is_object() || !body.contains("name") || !body["name"].is_string())
        return FakeReply::Json(R"({"Message":"The request is invalid."})", 400);
    const std::string name = body["name"].get<std::string>();
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json* program = ProgramOf(catalogue, instance);
    if (!program) return Reply("", false, "No such program.");
    // The program itself is left out of the comparison, so a change of case or of the description
    // alone goes through. Archived programs are compared too and keep their names taken.
    for (const Json& other : catalogue.reply["Data"]["VXp"])
        if (other.value("Instance", "") != instance && NameKey(other.value("sTitle", "")) == NameKey(name))
            return Reply("", false, "A program with this name already exists.");
    (*program)["sTitle"] = name;
    (*program)["sLDesc"] = body.value("description", "");
    return Reply("", true);
}
// Null stands for three cases at once: not an object, no such key, or a value that is not text. A
// body that failed to parse is not an object, so callers need no separate test for it. The pointer
// leads into `object`, which has to outlive it.
const std::string* TextMember(const Json& object, const char* key)
{
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// Presets count as well, so a new program that reuses a preset phase refers to it and adds no copy
// to the organisation's own list.
bool HasPhase(const Json& data, const std::string& instance)
{
    for (const char* list : {"VXPPh", "VXPPhPreset"})
        for (const Json& phase : data[list])
            if (phase.value("Instance", "") == instance) return true;
    return false;
}

// A phase made in the editor, as the catalogue lists it: each group's options by Instance.
Json CreatedPhase(const Json& phase, const std::string& instance)
{
    // Turns the editor's Options array into the Option1 to Option3 members that UsedBy reads;
    // without that the new program's modes would not be marked as in use.
    Json groups = Json::array();
    const auto sessionGroups = phase.find("SessionGroups");
    if (sessionGroups != phase.end() && sessionGroups->is_array())
        for (const Json& group : *sessionGroups) {
            // There are always three slots. A shorter list leaves the rest blank, a fourth option
            // is dropped, and an option without a text Instance leaves its own slot blank, so the
            // later ones keep their places.
            Json options[3] = {"", "", ""};
            const auto list = group.is_object() ? group.find("Options") : group.end();
            if (group.is_object() && list != group.end() && list->is_array())
                for (std::size_t i = 0; i < 3 && i < list->size(); ++i)
                    if (const std::string* id = TextMember((*list)[i], "Instance")) options[i] = *id;
            const std::string* questionnaire = TextMember(group, "sEADId");
            // The size is read before the group is added, so Seq starts at 1.
            groups.push_back(Json{{"Seq", groups.size() + 1}, {"NumSessions", 1},
                                  {"sEADId", questionnaire ? *questionnaire : ""}, {"Option1", options[0]},
                                  {"Option2", options[1]}, {"Option3", options[2]}});
        }
    const std::string* title = TextMember(phase, "Title");
    const std::string* description = TextMember(phase, "Description");
    return Json{{"Instance", instance}, {"sTitle", title ? *title : ""},
                {"sLDesc", description ? *description : ""}, {"sEADId", ""}, {"SessionGroups", groups}};
}

// A questionnaire of the organisation that no program uses leaves the catalogue; a preset,
// or one in use, stays.
FakeReply DeleteQuestionnaire(Catalogue& catalogue, const std::string& instance)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json& data = catalogue.reply["Data"];
    // Presets are looked at first so that they get their own refusal; the removal below works on
    // the organisation's own list alone.
    for (const Json& preset : data["EADPreset"])
        if (preset.value("Instance", "") == instance)
            return Reply(nullptr, false, "A default questionnaire cannot be deleted.");
    Json& own = data["EAD"];
    for (auto it = own.begin(); it != own.end(); ++it) {
        if (it->value("Instance", "") != instance) continue;
        // Relies on the lists that MarkInUse and Archive maintain, so an archived program does not
        // hold a questionnaire back. A record without the list counts as unused.
        if (!it->value("UsedInVXp", Json::array()).empty())
            return Reply(nullptr, false, "The questionnaire is used by a program.");
        // Erasing invalidates the loop's iterator, so the function returns straight after it.
        own.erase(it);
        return Reply(nullptr, true);
    }
    return Reply(nullptr, false, "No such questionnaire.");
}

// A new program from the body's phase structure text: phases the catalogue lacks are added,
// the program is made by the demo owner now, and the reply is the whole catalogue.
FakeReply SaveProgram(Catalogue& catalogue, const std::string& bodyText)
{
    const Json body = Json::parse(bodyText, nullptr, false);
    const std::string* name = TextMember(body, "name");
    const std::string* structureText = TextMember(body, "VXPPh");
    if (!name || !structureText) return FakeReply::Json(R"({"Message":"The request is invalid."})", 400);
    // The structure arrives as JSON text inside a JSON string and needs a parse of its own.
    const Json structure = Json::parse(*structureText, nullptr, false);
    if (!structure.is_object() || !structure.contains("Phases") || !structure["Phases"].is_array())
        return FakeReply::Json(R"({"Message":"The phase structure is invalid."})", 400);
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json& data = catalogue.reply["Data"];
    // The last of the refusals. They all come before the counter and the phase list are touched,
    // so a refused save leaves no stray phases behind.
    for (const Json& other : data["VXp"])
        if (NameKey(other.value("sTitle", "")) == NameKey(*name))
            return Reply(nullptr, false, "A program with this name already exists.");
    const std::string id = "vxp-new-" + std::to_string(++catalogue.saved);
    Json phaseIds = Json::array();
    for (const Json& phase : structure["Phases"]) {
        const std::string* given = TextMember(phase, "Instance");
        std::string instance = given ? *given : "";
        // A phase without an Instance is named after the program and its place: the second phase
        // of the first program created becomes "vxp-new-1-ph2".
        if (instance.empty()) instance = id + "-ph" + std::to_string(phaseIds.size() + 1);
        // A phase the catalogue already has is only referred to; whatever else the body says about
        // it is ignored.
        if (!HasPhase(data, instance)) data["VXPPh"].push_back(CreatedPhase(phase, instance));
        phaseIds.push_back(instance);
    }
    const auto text = [&](const char* key) {
        const std::string* value = TextMember(body, key);
        return value ? *value : std::string();
    };
    const Json program{{"Instance", id}, {"sTitle", *name}, {"sLDesc", text("description")},
                       {"CreatedOn", QDateTime::currentDateTimeUtc()
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +00:00"))
                                         .toStdString()},
                       {"sEADId", ""}, {"Purpose", text("purpose")}, {"VXPPh", phaseIds}, {"IsDefault", false},
                       {"bDeleted", false}, {"AdminName", "Olivia Owner"}, {"Category", text("category")}};
    data["VXp"].push_back(program);
    // Has to come after the phases were added, since their modes and questionnaires are found
    // through the catalogue.
    MarkInUse(catalogue, program);
    // A copy, so that NewVXpInstance appears in this reply and does not stay in the catalogue.
    Json reply = data;
    reply["NewVXpInstance"] = id;
    return Reply(reply, true);
}

// A deleted mode counts as absent, so it can be neither changed nor deleted again. Its flag is the
// text "0" or "1", unlike a program's, which is a boolean. Presets are not searched.
Json* ModeOf(Catalogue& catalogue, const std::string& instance)
{
    for (Json& mode : catalogue.reply["Data"]["VXe"])
        if (mode.value("Instance", "") == instance && mode.value("bDeleted", "0") != "1") return &mode;
    return nullptr;
}

// For the fields a mode stores as text. Fractions are cut off, so 12.9 gives "12"; a missing value
// or one that is not a number gives "0".
std::string NumberText(const Json& body, const char* key)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_number()) return "0";
    return std::to_string(it->is_number_integer() ? it->get<long long>() : (long long)it->get<double>());
}

// For the fields stored as numbers, with 0 under the same conditions.
double NumberOf(const Json& body, const char* key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_number() ? it->get<double>() : 0.0;
}

// What a session-mode save body sets on the stored mode.
void ApplyModeBody(Json& mode, const Json& body)
{
    // Replaces instead of merging: a field missing from the body ends up blank, zero or false.
    // Members not set here, such as Instance, iTrials and UsedInVXp, keep their values through an
    // edit.
    const auto text = [&](const char* key) {
        const std::string* value = TextMember(body, key);
        return value ? *value : std::string();
    };
    mode["sTitle"] = text("name");
    mode["sLDesc"] = text("description");
    mode["VXeTemplate"] = text("VXeTemplate");
    mode["iTargets"] = NumberText(body, "iTargets");
    mode["fTrialDuration"] = NumberText(body, "fTrialDuration");
    mode["sTrialMode"] = body.value("IsGuided", false) ? "adaptive" : "fixed";
    mode["bOpticFlow"] = body.value("IsOpticFlow", false);
    mode["fIndexDuration"] = NumberOf(body, "fIndexDuration");
    mode["fAnswerDuration"] = NumberOf(body, "fAnswerDuration");
    mode["fSpeedOverride"] = NumberOf(body, "fSpeedOverride");
}

// PUT creates (instance blank), POST changes the named mode in place; both answer the
// organisation's modes. A blank name is refused as the service does.
FakeReply SaveMode(Catalogue& catalogue, const std::string& instance, const std::string& bodyText)
{
    const Json body = Json::parse(bodyText, nullptr, false);
    if (!body.is_object()) return FakeReply::Json(R"({"Message":"The request is invalid."})", 400);
    const std::string* name = TextMember(body, "name");
    // A missing name and one of blanks alone are refused alike. Two modes may share a name, unlike
    // programs.
    if (!name || NameKey(*name).empty()) return Reply(Json::array(), false, "The session mode needs a name.");
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json& modes = catalogue.reply["Data"]["VXe"];
    if (instance.empty()) {
        // Only the fields a body cannot set are filled in here; ApplyModeBody adds the rest. The
        // first mode created is "vxe-new-1".
        Json mode{{"Instance", "vxe-new-" + std::to_string(++catalogue.savedModes)},
                  {"CreatedOn", QDateTime::currentDateTimeUtc()
                                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +00:00"))
                                    .toStdString()},
                  {"iTrials", "20"}, {"IsDefault", false}, {"bDeleted", "0"}, {"IsHiddenInBuilder", false},
                  {"UsedInVXp", Json::array()}};
        ApplyModeBody(mode, body);
        modes.push_back(mode);
        return Reply(modes, true);
    }
    Json* mode = ModeOf(catalogue, instance);
    if (!mode) return Reply(Json::array(), false, "No such session mode.");
    // `mode` points into `modes`, so the list sent back already holds the change.
    ApplyModeBody(*mode, body);
    return Reply(modes, true);
}

// A mode a program uses stays; another is marked deleted. Both answer the organisation's modes.
FakeReply DeleteMode(Catalogue& catalogue, const std::string& instance)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json& modes = catalogue.reply["Data"]["VXe"];
    Json* mode = ModeOf(catalogue, instance);
    if (!mode) return Reply(modes, false, "No such session mode.");
    // The mode is marked, not removed, so the list in the reply still contains it.
    if (!(*mode)["UsedInVXp"].empty()) return Reply(modes, false, "The session mode is used by programs.");
    (*mode)["bDeleted"] = "1";
    return Reply(modes, true);
}
}  // namespace

Status DemoPrograms::Install(FakeService& service, const std::string& catalogueFile,
                            std::shared_ptr<const DemoOrganization> organisation, QueueReader* reader)
{
    std::ifstream file(catalogueFile, std::ios::binary);
    // Parsing without exceptions turns a missing or broken file into a value that is not an
    // object, which the next test refuses before any route is set.
    const Json fixture = Json::parse(file, nullptr, false);
    if (!fixture.is_object() || !fixture.contains("catalogue") || !fixture["catalogue"].contains("Data"))
        return Status::Fail(QString::fromStdString("unreadable program catalogue " + catalogueFile));
    // Each route and the reader hold a share of this pointer, so the catalogue lives as long as
    // one of them does.
    auto catalogue = std::make_shared<Catalogue>();
    catalogue->reply = fixture["catalogue"];
    catalogue->members = fixture.value("members", Json::object());
    if (!catalogue->members.is_object()) catalogue->members = Json::object();
    catalogue->organisation = std::move(organisation);
    // The reader lets other routes see the live queues. It takes the lock itself and returns a
    // copy, so its caller needs no lock and must not already hold this one.
    if (reader)
        *reader = [catalogue](const std::string& memberId) {
            std::lock_guard<std::mutex> lock(catalogue->mutex);
            Queue queue;
            const Json& member = MemberOf(*catalogue, memberId);
            for (const Json& id : member["queue"])
                queue.programs.emplace_back(id.get<std::string>(), TitleOf(*catalogue, id.get<std::string>()));
            queue.current = member.value("current", 0);
            return queue;
        };

    // The text is made while the lock is held, so a change on another thread cannot show up half
    // done. Archived programs and deleted modes are part of the reply.
    service.SetRoute(RouteKey::Exact("GET", "/api/Programs/GetOrgPrograms"), [catalogue](const RecordedRequest&) {
        std::lock_guard<std::mutex> lock(catalogue->mutex);
        return FakeReply::Json(catalogue->reply.dump());
    });
    service.SetRoute(RouteKey::Exact("DELETE", "/api/programs/ArchiveProgram"),
                     [catalogue](const RecordedRequest& request) {
                         return Archive(*catalogue, request.QueryValue("instance"));
                     });
    service.SetRoute(RouteKey::Exact("PUT", "/api/programs/RestoreProgram"),
                     [catalogue](const RecordedRequest& request) {
                         return Restore(*catalogue, request.QueryValue("instance"));
                     });
    service.SetRoute(RouteKey::Exact("PUT", "/api/Programs/EditVXpProperties"),
                     [catalogue](const RecordedRequest& request) {
                         return Rename(*catalogue, request.QueryValue("instance"), request.body);
                     });
    service.SetRoute(RouteKey::Exact("DELETE", "/api/Programs/DeleteEAD"),
                     [catalogue](const RecordedRequest& request) {
                         return DeleteQuestionnaire(*catalogue, request.QueryValue("instance"));
                     });
    service.SetRoute(RouteKey::Exact("PUT", "/api/Programs/VXp"), [catalogue](const RecordedRequest& request) {
        return SaveProgram(*catalogue, request.body);
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/Programs/VXe"), [catalogue](const RecordedRequest& request) {
        return SaveMode(*catalogue, "", request.body);
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/Programs/VXe"), [catalogue](const RecordedRequest& request) {
        const std::string instance = request.QueryValue("instance");
        // SaveMode takes a blank instance as a request to create, so a POST without one has to
        // stop here.
        if (instance.empty()) return Reply(Json::array(), false, "No such session mode.");
        return SaveMode(*catalogue, instance, request.body);
    });
    service.SetRoute(RouteKey::Exact("DELETE", "/api/Programs/VXe"), [catalogue](const RecordedRequest& request) {
        return DeleteMode(*catalogue, request.QueryValue("instance"));
    });
    // The member's id has a different query key on each of these routes: userId here, then User,
    // Users and user.
    service.SetRoute(RouteKey::Exact("GET", "/api/admin/GetUserVXps"), [catalogue](const RecordedRequest& request) {
        return MemberQueue(*catalogue, request.QueryValue("userId"));
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/AssignProgramToUser"),
                     [catalogue](const RecordedRequest& request) {
                         return AssignQueue(*catalogue, request.QueryValue("User"), request.body);
                     });
    // The whole request is passed on, because a select-all also needs its filters.
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/AssignProgramToUsers"),
                     [catalogue](const RecordedRequest& request) { return AppendToQueues(*catalogue, request); });
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/UpdateProgramCounter"),
                     [catalogue](const RecordedRequest& request) {
                         return SkipProgram(*catalogue, request.QueryValue("user"));
                     });
    return Success();
}
