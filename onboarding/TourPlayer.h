#pragma once
// What the sequence service hands a dispatched sequence to: the tour player of the scene
// (popup tours) and its highlight view (armed controls). Until a scene's player is set, these
// defaults log the sequence (no scene to arm a control in); a popup tour is closed at once (OnClose(true)) so that a screen
// waiting for its end goes on.
#include "core/tours/EventSequence.h"
#include "records/OnboardingData.h"

class TourPlayer {
public:
    virtual ~TourPlayer() = default;
    // Plays `sequence` as a popup tour with the request's flag and callbacks; a tour already
    // playing is replaced without reporting.
    virtual void ShowSequence(const Onboarding::Sequence& sequence, const EventSequence& request);
    // Arms the control named by `step.HighlightId` for the sequence `instance`.
    virtual void ShowHighlight(const QString& instance, const SequenceStep& step, bool isBypassCount,
                               EventSequence::Action onShowPopup);
    // Arms the control named by the first step's HighlightId: a click on its pulse starts the
    // sequence as a popup tour with the request's callbacks.
    virtual void ShowHighlightPopup(const Onboarding::Sequence& sequence, const EventSequence& request);
    // Marks seen the sequence that armed the target `highlightId`.
    virtual void AutoCompleteHighlightSequence(const QString&) {}
    virtual bool IsSequenceActive() const { return false; }
    virtual void NextStep() {}
};
