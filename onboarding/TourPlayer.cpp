/*
 * Answers requests with a log line instead of showing anything. Only ShowSequence reports back to
 * its caller; the two highlight methods leave the callbacks they are given uncalled.
 */
#include "onboarding/TourPlayer.h"

#include <QtGlobal>

void TourPlayer::ShowSequence(const Onboarding::Sequence& sequence, const EventSequence& request)
{
    qInfo("Tour \"%s\" (%d steps) has no player in this scene: closed", qUtf8Printable(sequence.Instance),
          int(sequence.Steps.size()));
    // OnClose is optional, and calling an empty std::function would throw.
    if (request.OnClose) request.OnClose(true);
}

// The onShowPopup action is dropped, so a caller must not depend on it being run.
void TourPlayer::ShowHighlight(const QString& instance, const SequenceStep& step, bool, EventSequence::Action)
{
    qInfo("Highlight tour \"%s\" on \"%s\" is not armed: no highlight view in this scene",
          qUtf8Printable(instance), qUtf8Printable(step.HighlightId));
}

void TourPlayer::ShowHighlightPopup(const Onboarding::Sequence& sequence, const EventSequence&)
{
    qInfo("Highlight tour \"%s\" is not armed: no highlight view in this scene", qUtf8Printable(sequence.Instance));
}
