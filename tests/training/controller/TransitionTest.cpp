/*
 * Drives the trial phases of a started controller directly, without playing a session. A
 * transition that a phase does not support only raises that phase's own counter and leaves the
 * current phase alone. A supported one raises its event first and sets the new phase afterwards,
 * so the new phase wins over whatever a listener did.
 */
#include "tests/training/controller/TrainingFixture.h"
#include "training/states/TrialCorrectionState.h"
#include "training/states/TrialIdentificationState.h"
#include "training/states/TrialPostEventsState.h"
#include "training/states/TrialPreEventsState.h"
#include "training/states/TrialPresentationState.h"

class TransitionTest : public TrainingFixture {};

TEST_F(TransitionTest, UnsupportedTransitionsChangeNothing)
{
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    p.SetCurrentState(&p.PostEventsState());
    IProtocolTrialStates* states[] = {&p.PreEventsState(), &p.IdentificationState(), &p.PostEventsState()};
    for (IProtocolTrialStates* s : states) {
        s->ToTrialMovementState();
        s->ToTrialAnswerState();
        // Two refused calls per phase; a counter shared by the phases would read 2, 4 and 6.
        EXPECT_EQ(s->NotImplementedCount(), 2) << s->Name();
    }
    EXPECT_EQ(p.CurrentState(), &p.PostEventsState());
}

TEST_F(TransitionTest, EventsAreRaisedBeforeTheChangeThatFollows)
{
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    QStringList seen;
    p.Events().StartListening("OnCorrectionExit", {this, "x"}, [&] {
        seen << QString(p.CurrentState() ? p.CurrentState()->Name() : "none");
        p.SetCurrentState(nullptr);  // overwritten by the change that follows
    });
    p.SetCurrentState(&p.CorrectionState());
    p.CorrectionState().ToTrialPresentationState();
    EXPECT_EQ(seen, QStringList{"TrialCorrectionState"});
    EXPECT_EQ(p.CurrentState(), &p.PresentationState());
}
