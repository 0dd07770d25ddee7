// The probe manager: the schedule on a seeded draw, the media timelines on a fetcher that
// answers on the test clock, asking before or after identification, and the recorded answers.
#include "tests/session/probe/ProbeFixture.h"

#include "engine/platform/AssetPaths.h"
#include "tests/support/LogCapture.h"

namespace {
// Matches a whole log entry, not a part of one. The caller must have a LogCapture in place before
// the code that logs runs.
bool Logged(const QString& line) { return LogCapture::Lines().contains(line); }
}

class VXTAManagerTest : public ProbeFixture {
protected:
    // The trials (by index) that got a probe over `trials` trials.
    std::vector<int> ProbedTrials(int trials)
    {
        // Indexes count from this call, so they equal the manager's own trial numbers only when it
        // directly follows Use.
        std::vector<int> probed;
        for (int i = 0; i < trials; ++i)
            if (NextTrial()) probed.push_back(i);
        return probed;
    }
};

TEST_F(VXTAManagerTest, ProbesRunOnEveryIntervalthTrialInOrderAndOnceEach)
{
    Use(Definition({Probe("a"), Probe("b"), Probe("c")}, 2, 1));
    // With an interval of 2 the probes fall on trials 0, 2 and 4. Trial 6 would be due too, but
    // the three probes are used up and the list doesn't start over.
    EXPECT_EQ(ProbedTrials(8), (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(manager->HasVXTA());
}

TEST_F(VXTAManagerTest, AChanceOfZeroRunsNoProbeButTheRunStillHasOne)
{
    Use(Definition({Probe("a"), Probe("b")}, 1, 0));
    // The default draw of 0 isn't below a chance of 0, so no trial passes. HasVXTA still answers
    // true because it tells whether the definition has probes, not whether one ran.
    EXPECT_TRUE(ProbedTrials(5).empty());
    EXPECT_TRUE(manager->HasVXTA());
    EXPECT_EQ(manager->Score(), 0);
    EXPECT_EQ(manager->Total(), 0);
}

TEST_F(VXTAManagerTest, TheDrawDecidesAgainstTheChance)
{
    Use(Definition({Probe("a"), Probe("b")}, 1, 0.5f));
    // Against a chance of 0.5, 0.7 fails, 0.49 passes, 0.5 fails because the draw must be strictly
    // below, and 0.1 passes. A failed draw uses up no probe: "a" waits for trial 1 and "b" is
    // still there for trial 3.
    draws = {0.7, 0.49, 0.5, 0.1};
    EXPECT_EQ(ProbedTrials(4), (std::vector<int>{1, 3}));
}

TEST_F(VXTAManagerTest, OnlyRunSeqRandomExactlyShuffles)
{
    std::vector<VXTATrial> many;
    for (int i = 0; i < 12; ++i) many.push_back(Probe(QString::number(i)));
    // The comparison is exact, unlike those for media types and methods: other capitals leave the
    // list in its order.
    for (const QString& seq : {QString("RANDOM"), QString("Random"), QString("sequential")}) {
        VXTA v = Definition(many);
        v.RunSeq = seq;
        Use(v);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(manager->RunList()[std::size_t(i)].Instance, QString::number(i)) << seq.toStdString();
    }
    VXTA shuffled = Definition(many);
    shuffled.RunSeq = "random";
    bool moved = false;
    // A shuffle may by chance return the original order, so up to five are tried. With twelve
    // probes even one such result is very unlikely.
    for (int attempt = 0; attempt < 5 && !moved; ++attempt) {
        Use(shuffled);
        for (int i = 0; i < 12; ++i) moved = moved || manager->RunList()[std::size_t(i)].Instance != QString::number(i);
    }
    EXPECT_TRUE(moved);
}

TEST_F(VXTAManagerTest, AnIntervalOfZeroOrLessActsAsOneAndIsLogged)
{
    for (int interval : {0, -3}) {
        // The capture starts before Use because the line is logged while the definition is read.
        // With the interval taken as 1, trials 0 and 1 get the two probes and trial 2 finds the
        // list empty.
        LogCapture log;
        Use(Definition({Probe("a"), Probe("b")}, interval, 1));
        EXPECT_TRUE(Logged(VXTAManager::IntervalLog.arg(interval))) << interval;
        EXPECT_EQ(ProbedTrials(3), (std::vector<int>{0, 1})) << interval;
    }
}

TEST_F(VXTAManagerTest, NoDefinitionOrNoProbesMeansNoProbeAndNextAtOnce)
{
    ead.reset();
    manager->Init();
    EXPECT_FALSE(manager->HasVXTA());
    // No frame is stepped before the check: without a probe the callback has to run inside the
    // call, or the session would wait for a notice that never comes.
    bool called = false;
    manager->ShowNextUpPopup([&] { called = true; });
    EXPECT_TRUE(called);
    Use(Definition({}));
    EXPECT_FALSE(manager->HasVXTA());
}

TEST_F(VXTAManagerTest, InitTakesTheSourcePrefetchesNonWarmUpsAndStartsFromZero)
{
    VXTATrial warm = Probe("w", "Audio");
    warm.IsWarmup = true;
    Use(Definition({Probe("a", "IMAGE"), warm, Probe("v", "video")}));
    EXPECT_EQ(manager->Source(), MediaSource::CDN);
    // Types are lower-cased on the way, so "IMAGE" is prefetched as "image". The warm-up between
    // the two is left out because its media is never presented.
    EXPECT_EQ(media->prefetched, (std::vector<QString>{"image:media/a", "video:media/v"}));
    NextTrial();
    EXPECT_EQ(manager->TrialIdx(), 1);
    VXTA other = Definition({Probe("a")});
    // The second Init sets the trial index back to 0, but a method it can't read leaves the source
    // found by the first.
    other.MediaRenderMethod = "ftp";
    Use(other);
    EXPECT_EQ(manager->TrialIdx(), 0);
    EXPECT_EQ(manager->Source(), MediaSource::CDN) << "an unknown method keeps the source";
}

TEST_F(VXTAManagerTest, TheNextUpNoticeShowsOnTheNextFrameAndItsCloseGoesOn)
{
    Use(Definition({Probe("a")}));
    bool called = false;
    manager->ShowNextUpPopup([&] { called = true; });
    // The popup opens one frame after the request, so a caller can't expect it to be showing when
    // the call returns.
    EXPECT_FALSE(parts.nextUp->IsShowing());
    Step();
    EXPECT_TRUE(parts.nextUp->IsShowing());
    EXPECT_TRUE(manager->IsInVXTAPopup());
    PressReturn();
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager->IsInVXTAPopup());

    VXTA blank = Definition({Probe("b")});
    // The text is trimmed before it is judged, so spaces alone count as no notice and the callback
    // runs at once.
    blank.VXTATrials[0].Desc = Texts("   ");
    Use(blank);
    called = false;
    manager->ShowNextUpPopup([&] { called = true; });
    EXPECT_TRUE(called) << "a blank next-up text shows no notice";
}

TEST_F(VXTAManagerTest, APictureAppearsAfterItsDelayWhateverTheFetchTookAndFadesOnGameTime)
{
    // The delay runs from StartTrial, not from the end of the fetch. The picture arrives at 0.4 s
    // and stays transparent, fades in from 1.5 to 2.0 s, holds for its one second until 3.0 s and
    // fades out until 3.5 s. That puts the half-way points at 1.75 and 3.25 s.
    Use(Definition({Probe("a", "image", 1500, 1000)}));
    media->fetchSeconds = 0.4;
    NextTrial();
    const double start = Time::GameTime();
    manager->StartTrial();
    StepTo(start, 0.45);
    EXPECT_TRUE(PictureOn());
    EXPECT_EQ(Opacity(), 0.0f) << "shown transparent on arrival";
    StepTo(start, 1.49);
    EXPECT_EQ(Opacity(), 0.0f);
    StepTo(start, 1.75);
    EXPECT_NEAR(Opacity(), 0.5f, 0.06f);
    StepTo(start, 2.05);
    EXPECT_EQ(Opacity(), 1.0f);
    StepTo(start, 2.99);
    EXPECT_EQ(Opacity(), 1.0f);
    StepTo(start, 3.25);
    EXPECT_NEAR(Opacity(), 0.5f, 0.06f);
    StepTo(start, 3.55);
    EXPECT_EQ(Opacity(), 0.0f);
    // Faded out isn't hidden yet: the picture stays on at zero opacity for a while, so opacity and
    // visibility are checked apart.
    EXPECT_TRUE(PictureOn());
    StepTo(start, 4.1);
    EXPECT_FALSE(PictureOn());
}

TEST_F(VXTAManagerTest, AFetchLongerThanTheDelayFadesInOnArrival)
{
    Use(Definition({Probe("a", "image", 1000, 0)}));
    // The fetch outlasts the delay by half a second. No new delay is added on arrival, so the fade
    // runs from 1.5 to 2.0 s.
    media->fetchSeconds = 1.5;
    NextTrial();
    const double start = Time::GameTime();
    manager->StartTrial();
    StepTo(start, 1.55);
    EXPECT_GT(Opacity(), 0.0f);
    StepTo(start, 2.1);
    EXPECT_EQ(Opacity(), 1.0f);
    // Ten seconds of frames, far longer than any fade, show that nothing but the end of the
    // movement takes this picture away.
    StepFrames(600);
    EXPECT_EQ(Opacity(), 1.0f) << "ActiveFor 0 stays until the movement ends";
    // The fade at the movement's end is quicker than the timed one: half gone after 0.1 s and
    // hidden by 0.25 s. It goes on while the question, asked before the targets here, is already
    // open.
    manager->EndTrialBeforeIdentification({});
    const double ended = Time::GameTime();
    StepTo(ended, 0.1);
    EXPECT_NEAR(Opacity(), 0.5f, 0.1f);
    StepTo(ended, 0.25);
    EXPECT_FALSE(PictureOn());
}

TEST_F(VXTAManagerTest, ASoundPlaysAfterItsDelayAndFallsToSilence)
{
    Use(Definition({Probe("s", "audio", 1500, 1000)}));
    media->fetchSeconds = 0.4;
    NextTrial();
    const double start = Time::GameTime();
    manager->StartTrial();
    StepTo(start, 1.48);
    EXPECT_TRUE(audio->played.empty());
    // A sound starts at full volume, with no rise like a picture's fade-in.
    StepTo(start, 1.52);
    EXPECT_EQ(audio->played, (std::vector<QString>{"media/s"}));
    EXPECT_EQ(audio->volume, 1.0f);
    StepTo(start, 2.98);
    EXPECT_EQ(audio->volume, 1.0f);
    // The fall still runs from about 3.0 to 3.5 s, just as for a picture with the same times. It
    // is made on the listener's volume, and the player is stopped once that reaches zero.
    StepTo(start, 3.25);
    EXPECT_NEAR(audio->volume, 0.5f, 0.06f);
    StepTo(start, 3.55);
    EXPECT_EQ(audio->volume, 0.0f);
    EXPECT_FALSE(audio->playing);
}

TEST_F(VXTAManagerTest, AnEarlyMovementEndLeavesNothingPending)
{
    for (const QString& type : {QString("image"), QString("audio")}) {
        SCOPED_TRACE(type.toStdString());
        Use(Definition({Probe("a", type, 1500, 1000)}, 1, 1, false));
        media->fetchSeconds = 0.2;
        NextTrial();
        manager->StartTrial();
        // Half a second in, the media fetched at 0.2 s has arrived but its 1.5 s delay is still
        // running, so the end comes in the middle of that wait. The five seconds afterwards would
        // cover the full timeline if it had been left running.
        StepFrames(30);
        manager->EndTrialBeforeIdentification({});
        StepFrames(300);
        EXPECT_TRUE(audio->played.empty());
        EXPECT_FALSE(PictureOn());
    }
}

TEST_F(VXTAManagerTest, AFailedFetchShowsNothingAndTheQuestionGoesOn)
{
    Use(Definition({Probe("a", "image", 0, 0)}));
    media->fails = true;
    NextTrial();
    manager->StartTrial();
    // The failed fetch must not hold up the trial: the question opens, takes its answer and counts
    // in the total although no picture was seen.
    StepFrames(60);
    EXPECT_FALSE(PictureOn());
    bool next = false;
    manager->EndTrialBeforeIdentification([&] { next = true; });
    EXPECT_TRUE(parts.question->IsShowing());
    Option(parts.question, 1)->Press();
    PressReturn();
    EXPECT_TRUE(next);
    EXPECT_EQ(manager->Total(), 1);
}

TEST_F(VXTAManagerTest, AFailedVideoFetchLogsAndShowsNothing)
{
    Use(Definition({Probe("v", "video")}));
    // Set before StartTrial, since the fake reads it when the fetch is asked for. The expected
    // line names both the address and the source.
    media->fails = true;
    NextTrial();
    LogCapture log;
    manager->StartTrial();
    StepFrames(5);
    EXPECT_TRUE(Logged("Error downloading video 'media/v' from CDN"));
}

TEST_F(VXTAManagerTest, AVideoPlaysByItsSourceAtOnceAndHidesWithTheMovement)
{
    struct Case {
        const char* method;
        QString played;
    };
    // The "url" method hands the address straight to the player, while "cdn" plays the file that
    // the fake placed under /cache/. The check looks at the end of the address only, as the
    // player's source may carry a scheme in front.
    for (const Case& c : std::vector<Case>{{"url", "media/v"}, {"cdn", "/cache/media/v"}}) {
        SCOPED_TRACE(c.method);
        VXTA v = Definition({Probe("v", "Video", 5000, 5000)});
        v.MediaRenderMethod = c.method;
        Use(v);
        NextTrial();
        manager->StartTrial();
        // Three frames are far short of the five-second AppearAfter, so playing by now means the
        // delay was not applied.
        StepFrames(3);
        ASSERT_TRUE(Video());
        EXPECT_TRUE(Video()->Source().toString().endsWith(c.played)) << Video()->Source().toString().toStdString();
        EXPECT_TRUE(Video()->IsPlaying()) << "videos ignore AppearAfter";
        EXPECT_FALSE(Video()->IsLooping());
        manager->EndTrialBeforeIdentification({});
        StepFrames(3);
        EXPECT_FALSE(Video()->IsPlaying());
    }
}

TEST_F(VXTAManagerTest, AWarmUpProbeShowsItsNoticeOnlyAndRecordsNothing)
{
    VXTATrial warm = Probe("w");
    warm.IsWarmup = true;
    // Asking after the targets is chosen on purpose: a normal probe would then make
    // DelayVXTAAfterID true and open its question in the last call, and a warm-up must do neither.
    Use(Definition({warm}, 1, 1, false));
    bool shown = false;
    manager->ShowNextUpPopup([&] { shown = true; });
    Step();
    EXPECT_TRUE(parts.nextUp->IsShowing());
    PressReturn();
    EXPECT_TRUE(shown);
    manager->StartTrial();
    // Two seconds with no fetch asked for show that a warm-up skips its media altogether, not only
    // its question.
    StepFrames(120);
    EXPECT_TRUE(media->asked.empty());
    EXPECT_FALSE(manager->DelayVXTAAfterID());
    bool after = false;
    manager->EndTrialBeforeIdentification({});
    manager->EndTrialAfterIdentification([&] { after = true; });
    EXPECT_TRUE(after);
    EXPECT_FALSE(parts.question->IsShowing());
    EXPECT_FALSE(manager->WasVXTASuccessful());
    EXPECT_EQ(manager->Total(), 0);
}

TEST_F(VXTAManagerTest, AnEmptyTemplatePresentsAsksNothingAndStillPausesAfterIdentification)
{
    VXTATrial empty = Probe("e", "image");
    // The template's Instance "empty" is what marks a probe without a question; its items are
    // still there and are ignored. Unlike a warm-up, such a probe fetches its media and keeps the
    // pause after identification. Both end calls run their callbacks at once, and nothing is added
    // to the total.
    empty.AnswerTemplateKey->Instance = "empty";
    Use(Definition({empty}, 1, 1, false));
    NextTrial();
    manager->StartTrial();
    StepFrames(5);
    EXPECT_EQ(media->asked, (std::vector<QString>{"media/e"}));
    bool before = false, after = false;
    manager->EndTrialBeforeIdentification([&] { before = true; });
    EXPECT_TRUE(before);
    EXPECT_TRUE(manager->DelayVXTAAfterID());
    manager->EndTrialAfterIdentification([&] { after = true; });
    EXPECT_TRUE(after);
    EXPECT_FALSE(parts.question->IsShowing());
    EXPECT_EQ(manager->Total(), 0);
}

TEST_F(VXTAManagerTest, TheQuestionComesBeforeOrAfterIdentificationAsTheDefinitionSays)
{
    for (bool beforeTargets : {true, false}) {
        SCOPED_TRACE(beforeTargets);
        Use(Definition({Probe("a")}, 1, 1, beforeTargets));
        NextTrial();
        bool before = false;
        manager->EndTrialBeforeIdentification([&] { before = true; });
        // Exactly one of the two happens: either the question opens and the callback waits for its
        // answer, or the callback runs at once and the question is left for
        // EndTrialAfterIdentification.
        EXPECT_EQ(parts.question->IsShowing(), beforeTargets);
        EXPECT_EQ(before, !beforeTargets);
        if (!beforeTargets) manager->EndTrialAfterIdentification({});
        EXPECT_TRUE(parts.question->IsShowing());
        // Answers the question so that the next pass doesn't begin with one already showing.
        Option(parts.question, 0)->Press();
        PressReturn();
    }
}

TEST_F(VXTAManagerTest, AnswersAreCheckedTrimmedInAnyCaseAndRecordedInFull)
{
    struct Case {
        QString correct, answer;
        bool right;
    };
    for (const Case& c : std::vector<Case>{{" 2 ", "2", true}, {"Yes", " yes ", true}, {"2", "1", false}})
        EXPECT_EQ(VXTAManager::IsCorrect(c.correct, c.answer), c.right) << c.correct.toStdString() << "|" << c.answer.toStdString();

    // With an interval of 2 the probes fall on trials 0 and 2, so the trial number and the probe
    // number differ for the second answer.
    VXTA v = Definition({Probe("a"), Probe("b")}, 2, 1);
    v.VXTATrials[0].AnswerTemplateKey->CorrectAnswer = " 2 ";
    Use(v);
    NextTrial();
    manager->StartTrial();
    EXPECT_FALSE(manager->WasVXTASuccessful());
    manager->EndTrialBeforeIdentification({});
    // 42 frames at 60 a second are 0.7 s, the speed expected in the first record.
    StepFrames(42);
    Option(parts.question, 2)->Press();
    PressReturn();
    EXPECT_TRUE(manager->WasVXTASuccessful());
    NextTrial();  // trial 1: none
    // The result belongs to the current trial alone: moving on to one without a probe clears the
    // success of the trial before.
    EXPECT_FALSE(manager->WasVXTASuccessful());
    NextTrial();  // trial 2: "b"
    manager->StartTrial();
    manager->EndTrialBeforeIdentification({});
    // "b" keeps the default correct answer "1", so option 0 gives the wrong answer that the score
    // needs.
    Option(parts.question, 0)->Press();
    PressReturn();
    ASSERT_EQ(manager->Answers().size(), 2u);
    const VXTAAnswer& first = manager->Answers()[0];
    EXPECT_EQ(first.TrialNum, 0);
    EXPECT_EQ(first.VXTATrialNum, 0);
    EXPECT_EQ(first.Question, "How many birds for a?");
    EXPECT_EQ(first.QuestionId, "a");
    EXPECT_EQ(first.Answer, "2");
    EXPECT_NEAR(first.Speed, 0.7f, 0.02f);
    EXPECT_TRUE(first.Correct);
    const VXTAAnswer& second = manager->Answers()[1];
    // TrialNum counts the session's trials and VXTATrialNum the place in the run list, hence 2 and
    // 1 for the second answer.
    EXPECT_EQ(second.TrialNum, 2);
    EXPECT_EQ(second.VXTATrialNum, 1);
    EXPECT_FALSE(second.Correct);
    EXPECT_EQ(manager->Score(), 1);
    EXPECT_EQ(manager->Total(), 2);
}

TEST_F(VXTAManagerTest, ALocalPathOutsideTheMediaFolderAndAssetsIsRefused)
{
    EXPECT_FALSE(MediaHelperProbeMedia::IsAllowedLocalPath("/etc/passwd"));
    // This path begins with the asset root but climbs out of it, so comparing the beginnings of
    // the paths as written would let it through. The ".." has to be resolved first.
    EXPECT_FALSE(MediaHelperProbeMedia::IsAllowedLocalPath(AssetPaths::Root() + "/../CMakeLists.txt"));
    EXPECT_TRUE(MediaHelperProbeMedia::IsAllowedLocalPath(AssetPaths::Root() + "/README.txt"));
}
