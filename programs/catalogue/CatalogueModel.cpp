/*
 * Builds the shared catalogue from a reply and keeps its lists, lookups and name keys in step as
 * programs, session modes and questionnaires change. Load sets up everything; the later methods
 * change records through their shared pointers or swap a list and rebuild the lookup that depends
 * on it. A record can be reached both through a list and through a lookup, so the in-use methods
 * pass each one through Distinct before they change it.
 */
#include "programs/catalogue/CatalogueModel.h"

#include "core/Extensions.h"
#include "programs/catalogue/ProgramNameRule.h"

#include <algorithm>
#include <unordered_set>

namespace {
// Moves each record out, so the source vector keeps its length but its records must not be read
// afterwards.
template <class Record>
SharedRecords<Record> Share(std::vector<Record>& records)
{
    SharedRecords<Record> out;
    out.reserve(records.size());
    for (Record& record : records) out.push_back(std::make_shared<Record>(std::move(record)));
    return out;
}

template <class Record>
std::shared_ptr<Record> FirstWith(const SharedRecords<Record>& records, const QString& instance)
{
    for (const auto& record : records)
        if (record->Instance == instance) return record;
    return nullptr;
}

// Visits each distinct record once, so a record reached through a list and a lookup changes once.
template <class Record>
class Distinct {
public:
    template <class Fn>
    void Visit(const std::shared_ptr<Record>& record, Fn&& fn)
    {
        // Null pointers are skipped, so the result of a failed search can be passed straight in.
        // Identity is the address: two separate records with the same Instance are both visited.
        if (record && _seen.insert(record.get()).second) fn(*record);
    }

private:
    std::unordered_set<const Record*> _seen;
};

void AddOnce(std::vector<QString>& list, const QString& id)
{
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void RemoveFirst(std::vector<QString>& list, const QString& id)
{
    const auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}
}  // namespace

SharedCatalogue SharedCatalogue::From(GetOrgProgramsResponseData data)
{
    SharedCatalogue out;
    out.NewVXpInstance = data.NewVXpInstance;
    out.EAD = Share(data.EAD);
    out.EADPreset = Share(data.EADPreset);
    out.VXe = Share(data.VXe);
    out.VXePreset = Share(data.VXePreset);
    out.VXPPh = Share(data.VXPPh);
    out.VXPPhPreset = Share(data.VXPPhPreset);
    out.VXp = Share(data.VXp);
    out.Purposes = Share(data.Purposes);
    return out;
}

void CatalogueModel::Load(GetOrgProgramsResponseData data)
{
    // Comes first, because the name keys and the lookups below are built from these lists.
    Data = SharedCatalogue::From(std::move(data));
    DateDefaultPrograms();
    OrgVXpNames.clear();
    OrgVXpNames.reserve(qsizetype(Data.VXp.size()));
    for (const auto& program : Data.VXp) OrgVXpNames.push_back(ProgramNameKey(program->sTitle));
    RebuildPhases();
    RebuildSessionModes();
    RebuildQuestionnaires();
    _loaded = true;
}

void CatalogueModel::DateDefaultPrograms()
{
    // The C locale keeps the text the same whatever language the user's system is set to.
    const QString minDate =
        QLocale::c().toString(Extensions::MinDate(), QStringLiteral("d/M/yyyy h:mm:ss AP"));
    for (const auto& program : Data.VXp)
        if (program->IsDefault) program->CreatedOn = minDate;
}

void CatalogueModel::TakeSavedProgram(GetOrgProgramsResponseData reply, const QString& name)
{
    SharedCatalogue fresh = SharedCatalogue::From(std::move(reply));
    Data.VXp = std::move(fresh.VXp);
    Data.VXPPh = std::move(fresh.VXPPh);
    // The reply brings new program objects, so the date set by Load has to be put on their default
    // programs again.
    DateDefaultPrograms();
    const QString key = ProgramNameKey(name);
    // The name list is not rebuilt from the reply; a key already there, as when an existing
    // program is saved again, is not added twice.
    if (!OrgVXpNames.contains(key)) OrgVXpNames.push_back(key);
    RebuildPhases();
}

void CatalogueModel::ReplaceSessionModes(std::vector<GetOrgProgramsResponseVXe> modes)
{
    Data.VXe = Share(modes);
    RebuildSessionModes();
}

void CatalogueModel::AddToInUse(const QString& programId, const std::vector<QString>& VXes,
                                const std::vector<QString>& EADs)
{
    for (const QString& id : VXes) {
        if (id.trimmed().isEmpty()) continue;
        // One Distinct per id: if the list and the lookup both give the same object, mark runs on
        // it once. AddOnce also keeps programId single when the record already listed it from an
        // earlier save.
        Distinct<GetOrgProgramsResponseVXe> once;
        const auto mark = [&](GetOrgProgramsResponseVXe& mode) {
            mode.bDeleted = QStringLiteral("0");
            AddOnce(mode.UsedInVXp, programId);
        };
        once.Visit(FirstWith(Data.VXe, id), mark);
        once.Visit(FirstWith(Data.VXePreset, id), mark);
        once.Visit(OrgVXe.Find(id), mark);
    }
    for (const QString& id : EADs) {
        if (id.trimmed().isEmpty()) continue;
        Distinct<GetOrgProgramsResponseEAD> once;
        const auto mark = [&](GetOrgProgramsResponseEAD& questionnaire) {
            questionnaire.bDeleted = false;
            AddOnce(questionnaire.UsedInVXp, programId);
        };
        once.Visit(FirstWith(Data.EAD, id), mark);
        once.Visit(OrgEADs.Find(id), mark);
    }
}

bool CatalogueModel::RemoveQuestionnaire(const QString& instance)
{
    const auto held = [&](const auto& record) { return record && record->Instance == instance; };
    const std::size_t listed = std::erase_if(Data.EAD, held) + std::erase_if(Data.EADPreset, held);
    // Done in its own statement, so the lookup is cleared even when the lists have already given a
    // match; inside the || it would be skipped.
    const bool looked = OrgEADs.Remove(instance);
    return listed > 0 || looked;
}

void CatalogueModel::RemoveFromUsedInLists(const QString& programId)
{
    // Takes out one occurrence per record, which is enough as long as ids are added through
    // AddOnce. A record that does not list programId stays as it is.
    const auto drop = [&](auto& record) { RemoveFirst(record.UsedInVXp, programId); };
    Distinct<GetOrgProgramsResponseVXe> modes;
    for (const auto& mode : Data.VXe) modes.Visit(mode, drop);
    for (const auto& mode : Data.VXePreset) modes.Visit(mode, drop);
    for (const auto& mode : OrgVXe.InOrder()) modes.Visit(mode, drop);
    Distinct<GetOrgProgramsResponseEAD> questionnaires;
    for (const auto& questionnaire : Data.EAD) questionnaires.Visit(questionnaire, drop);
    for (const auto& questionnaire : OrgEADs.InOrder()) questionnaires.Visit(questionnaire, drop);
}

std::shared_ptr<GetOrgProgramsResponseVXP> CatalogueModel::FindProgram(const QString& instance) const
{
    return FirstWith(Data.VXp, instance);
}

void CatalogueModel::RenameInNames(const QString& oldName, const QString& newName)
{
    const qsizetype at = OrgVXpNames.indexOf(ProgramNameKey(oldName));
    // The key is replaced in its place. If the old name is unknown, the new one is appended, so it
    // counts as taken either way.
    if (at >= 0) OrgVXpNames[at] = ProgramNameKey(newName);
    else OrgVXpNames.push_back(ProgramNameKey(newName));
}
