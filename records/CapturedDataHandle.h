#pragma once
// The data store's hold on a session record: it shares the record its recorder owns, so the
// store (and the results step reading it) sees each trial as it is written and none is copied.
// Reads like the optional it stands for; assigning a value starts a record of the store's own.
#include "records/CapturedData.h"

#include <memory>

class CapturedDataHandle {
public:
    CapturedDataHandle& operator=(CapturedData record)
    {
        _record = std::make_shared<CapturedData>(std::move(record));
        return *this;
    }
    // From now on the handle reads `record` (none: it holds nothing).
    void Hold(std::shared_ptr<CapturedData> record) { _record = std::move(record); }
    const std::shared_ptr<CapturedData>& Shared() const { return _record; }

    CapturedData& emplace()
    {
        _record = std::make_shared<CapturedData>();
        return *_record;
    }
    bool has_value() const { return _record != nullptr; }
    explicit operator bool() const { return has_value(); }
    CapturedData* operator->() const { return _record.get(); }
    CapturedData& operator*() const { return *_record; }

private:
    std::shared_ptr<CapturedData> _record;
};
