#pragma once
// The engine's hold on the player of the loaded scene: a weak one, so a scene that is gone
// leaves the engine the logging default (a popup tour closes at once) instead of a dangling
// player.
#include "onboarding/OnboardingManager.h"
#include "onboarding/TourPlayer.h"

#include <QPointer>

class ScenePlayerLink : public TourPlayer {
public:
    explicit ScenePlayerLink(OnboardingManager* player) : _player(player) {}

    void ShowSequence(const Onboarding::Sequence& sequence, const EventSequence& request) override
    {
        if (_player) _player->ShowSequence(sequence, request);
        else TourPlayer::ShowSequence(sequence, request);
    }
    void ShowHighlight(const QString& instance, const SequenceStep& step, bool isBypassCount,
                       EventSequence::Action onShowPopup) override
    {
        if (_player) _player->ShowHighlight(instance, step, false, isBypassCount, std::move(onShowPopup));
        else TourPlayer::ShowHighlight(instance, step, isBypassCount, std::move(onShowPopup));
    }
    void ShowHighlightPopup(const Onboarding::Sequence& sequence, const EventSequence& request) override
    {
        if (_player) _player->ShowHighlightPopup(sequence, request);
        else TourPlayer::ShowHighlightPopup(sequence, request);
    }
    void AutoCompleteHighlightSequence(const QString& highlightId) override
    {
        if (_player) _player->AutoCompleteHighlightSequence(highlightId);
    }
    bool IsSequenceActive() const override { return _player && _player->IsSequenceActive(); }
    void NextStep() override
    {
        if (_player) _player->NextStep();
    }

private:
    QPointer<OnboardingManager> _player;
};
