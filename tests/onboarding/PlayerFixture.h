#pragma once
// The scene's tour player on the tour engine's fixture: a player attached to the scene's view,
// its media folder in a temporary data folder, and the seen-mark, the analytics event and the
// media addresses answered by the fake service.
#include "onboarding/OnboardingManager.h"
#include "tests/onboarding/TourFixture.h"

#include <QTemporaryDir>

class PlayerFixture : public TourFixture {
protected:
    static constexpr const char* kSeenPath = "/api/Account/SetOnboardingSequenceAsSeen";
    static constexpr const char* kLogPath = "/api/Account/LogEvent";

    void SetUp() override;
    void TearDown() override;

    // A sequence from the JSON of its steps (array items).
    static Onboarding::Sequence Tour(const QString& instance, const std::string& steps);
    // A request whose callbacks write to `events` ("close 1", "option 2", "show").
    EventSequence Request(bool bypass = false);
    // The address of `path` on the fake service.
    std::string Url(const std::string& path) const;
    // The analytics events sent so far, as "Action Step Trigger", sorted: they are sent side by
    // side and may arrive in any order.
    QStringList Logged() const;
    std::vector<RecordedRequest> SeenMarks() const { return service.Log().ForPath(kSeenPath); }
    // Pumps until the player's popup view has been filled `count` times.
    bool PopupInits(int count);
    QStringList FilesInCache() const;

    QTemporaryDir folder;
    OnboardingManager* player = nullptr;
    SequenceStepPopupUI* popup = nullptr;
};
