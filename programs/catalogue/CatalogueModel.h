#pragma once
// The designer's one copy of the organisation's program catalogue. Every record is held once
// (shared): the lists, the lookups by Instance and the editor see the same object. The copy
// is replaced only by Load; saves, archives, restores and renames update it in place.
#include "programs/catalogue/InstanceLookup.h"
#include "records/ProgramCatalogue.h"

#include <QStringList>

#include <memory>
#include <vector>

template <class Record>
using SharedRecords = std::vector<std::shared_ptr<Record>>;

struct SharedCatalogue {
    QString NewVXpInstance;
    SharedRecords<GetOrgProgramsResponseEAD> EAD;
    SharedRecords<GetOrgProgramsResponseEAD> EADPreset;
    SharedRecords<GetOrgProgramsResponseVXe> VXe;
    SharedRecords<GetOrgProgramsResponseVXe> VXePreset;
    SharedRecords<GetOrgProgramsResponseVXPPh> VXPPh;
    SharedRecords<GetOrgProgramsResponseVXPPh> VXPPhPreset;
    SharedRecords<GetOrgProgramsResponseVXP> VXp;
    SharedRecords<GetOrgProgramsResponsePurposes> Purposes;

    static SharedCatalogue From(GetOrgProgramsResponseData data);
};

class CatalogueModel {
public:
    // Keeps the reply, dates default programs at the minimum date (so date sorting puts them
    // among the oldest), then builds the name list and the three lookups.
    void Load(GetOrgProgramsResponseData data);
    bool IsLoaded() const { return _loaded; }

    void RebuildPhases() { OrgVXPPh.Rebuild(Data.VXPPh, Data.VXPPhPreset); }
    void RebuildSessionModes() { OrgVXe.Rebuild(Data.VXe, Data.VXePreset); }
    void RebuildQuestionnaires() { OrgEADs.Rebuild(Data.EAD, Data.EADPreset); }
    // After a session-mode save or delete: the organisation's modes as the service lists them.
    void ReplaceSessionModes(std::vector<GetOrgProgramsResponseVXe> modes);

    // Marks session modes and questionnaires as used by programId (and live again); each
    // record is marked once, however many lists reach it. Blank and unknown ids change nothing.
    void AddToInUse(const QString& programId, const std::vector<QString>& VXes, const std::vector<QString>& EADs);
    // After a questionnaire's deletion: out of both lists and the lookup. False when the
    // catalogue held no such questionnaire.
    bool RemoveQuestionnaire(const QString& instance);
    // Drops programId from every in-use list; deleted flags stay.
    void RemoveFromUsedInLists(const QString& programId);

    // After a program save: the reply's programs and organisation phases replace the lists
    // (the other lists and the records the editor holds stay), the name is taken.
    void TakeSavedProgram(GetOrgProgramsResponseData reply, const QString& name);

    // The first catalogue program with that Instance, or nullptr.
    std::shared_ptr<GetOrgProgramsResponseVXP> FindProgram(const QString& instance) const;
    // After a rename: the old name's key gives way to the new one's.
    void RenameInNames(const QString& oldName, const QString& newName);

    SharedCatalogue Data;
    InstanceLookup<GetOrgProgramsResponseVXPPh> OrgVXPPh;
    InstanceLookup<GetOrgProgramsResponseVXe> OrgVXe;
    InstanceLookup<GetOrgProgramsResponseEAD> OrgEADs;
    QStringList OrgVXpNames;  // every program's name, trimmed and lower-cased

private:
    void DateDefaultPrograms();

    bool _loaded = false;
};
