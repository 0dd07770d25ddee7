#pragma once
// A write test: the data store signed in as an organisation owner against the fake service,
// a fresh write hub, and helpers to run a write until the whole system is quiet again.
#include "core/edit/DataEditManager.h"
#include "tests/core/data/DataFixture.h"

#include <QStringList>

#include <string>
#include <vector>

class EditFixture : public DataFixture {
public:
    static QString Sha1Hex(const QString& text);  // lower-case hexadecimal of the ASCII bytes

protected:
    void SetUp() override;

    DataEditManager& Hub() { return *DataEditManager::Instance(); }
    // The organisation record whose defaults the member writes read.
    void SeedOrganisation(int defaultTarget = 4, int defaultTrialDuration = 9, float defaultThreshold = 2.5f);
    // Every service path answers `json` (the organisation read keeps its own reply).
    void ServeAll(const std::string& json, int status = 200);
    // Runs `task` on the data store until it has ended and no call is running.
    bool RunQuiet(Task task, int timeoutMs = 5000);
    // The requests that arrived, without the organisation reloads.
    std::vector<RecordedRequest> Writes() const;
    size_t Reloads() const { return CountOf("admin/GetOrgDetails"); }
    size_t GenericToasts() const;

    static std::string Envelope(const std::string& result, const std::string& message,
                                const std::string& data = "null");
};
