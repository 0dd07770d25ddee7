/*
 * Answers the calendars' and page tabs' questions from the running data store, and turns a tab's
 * page load into a tour event. The store is looked up for each question, so these objects can be
 * installed before it exists. Only the session dates are cached between calls; the other answers
 * are read afresh.
 */
#include "app/AppToolkitPorts.h"

#include "core/data/DataManager.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/SceneManager.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/tabs/TabPagePort.h"

namespace {
// Null while the scene manager finds no store, so each caller has a fallback.
DataManager* Store() { return SceneManager::Get().FindFirst<DataManager>(); }

class StoreCalendarSources : public CalendarSources {
public:
    QDateTime Now() const override
    {
        DataManager* store = Store();
        // The store's own clock wins when it is set; otherwise the system's local time is used.
        return store && store->CurrentLocalTime ? store->CurrentLocalTime() : QDateTime::currentDateTime();
    }
    // Read again only when the store holds another session list: a new list may sit at the
    // address of one cleared before, hence the store's revision next to address and size.
    std::shared_ptr<const SessionRunDates> Sessions() const override
    {
        DataManager* store = Store();
        const std::vector<SessionData>* list = store && store->SessionsData ? &store->SessionsData->Sessions : nullptr;
        if (!list || list->empty()) return CalendarSources::Sessions();
        if (!_dates || _revision != store->SessionsRevision() || _list != list->data() ||
            _count != list->size()) {
            // A new object replaces the old one instead of changing it, so a calendar still
            // holding the earlier dates keeps them intact.
            _dates = std::make_shared<const SessionRunDates>(*list);
            _revision = store->SessionsRevision();
            _list = list->data();
            _count = list->size();
        }
        return _dates;
    }

private:
    mutable std::shared_ptr<const SessionRunDates> _dates;
    mutable quint64 _revision = 0;
    mutable const SessionData* _list = nullptr;
    mutable std::size_t _count = 0;
};

class StoreTabPages : public TabPagePort {
public:
    void TriggerLoadPage(const TourParameters& parameters) override
    {
        EventSequence sequence(SequenceTrigger::LoadPage);
        // Starts as an object so that a trigger without parameters carries {} and not null.
        Json body = Json::object();
        for (const auto& [key, value] : parameters) body[key.toStdString()] = value.toStdString();
        sequence.Parameters = body;
        TourTriggersPort::Get().TriggerEvent(std::move(sequence));
    }
    float InitialBaseline() const override
    {
        DataManager* store = Store();
        // Each link of the chain can be missing; the baseline then reads as 0.
        return store && store->AllUserStats && store->AllUserStats->Data ? store->AllUserStats->Data->fInitialBaseline
                                                                         : 0;
    }
    int SessionCount() const override
    {
        DataManager* store = Store();
        return store && store->SessionsData ? int(store->SessionsData->Sessions.size()) : 0;
    }
    bool IsAdvancedAdmin() const override
    {
        DataManager* store = Store();
        return store && store->AllUserInfo && store->AllUserInfo->Data && store->AllUserInfo->Data->AdvancedAdmin;
    }
};
}

void SetupToolkitPorts()
{
    CalendarSourcesPort::Install(std::make_shared<StoreCalendarSources>());
    TabPagePortHolder::Install(std::make_shared<StoreTabPages>());
}
