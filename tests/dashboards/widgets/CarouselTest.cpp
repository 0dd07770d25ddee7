// The slide carousel and the program and phase manager: slide texts and progress, hidden
// slides after a shorter program, arrows, the programs' wrap, the current program's choice,
// and the motion's exact stop with only the current slide drawn at rest.
#include "dashboards/widgets/CarouselScreen.h"
#include "dashboards/widgets/ProgramPhaseCarouselManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/builder/Builder.h"

namespace {
// Builds carousels on the test screen, alone or as the program and phase pair under one manager,
// and checks slides, arrows and motion through the component's state and the bound views. A
// manager test adds programs or calls Populate; choosing a program then refills the phase carousel
// from that program's phases. The two views are members because the tests read the arrows from
// them after the manager has changed the slides.
class CarouselTest : public UiFixture {
protected:
    // The order matters: Make and Fill create the widgets for the view, and Attach then sets up
    // the component on that same view. The word given to Attach becomes the heading of a slide,
    // followed by its number.
    Carousel* Make(CarouselView& v, bool progress = true)
    {
        auto* host = new QWidget(screen);
        Builder::Column{CarouselScreen::Make(v, QStringLiteral("Test"), progress)}.Fill(host);
        host->show();
        return CarouselScreen::Attach(v, QStringLiteral("PHASE"));
    }
    // The program carousel is built without progress, while the phase carousel takes the default
    // and has it.
    ProgramPhaseCarouselManager* Manager()
    {
        auto* m = Engine::AddComponent<ProgramPhaseCarouselManager>(screen);
        m->ProgramCarousel = Make(programView, false);
        m->PhaseCarousel = Make(phaseView);
        return m;
    }
    // Each phase has a different progress out of 4: Phases(3) gives "Phase 1" to "Phase 3" with 0,
    // 1 and 2.
    static std::vector<ProgramPhaseCarouselManager::CarouselPhase> Phases(int n)
    {
        std::vector<ProgramPhaseCarouselManager::CarouselPhase> phases;
        for (int i = 0; i < n; ++i) phases.push_back({QStringLiteral("Phase %1").arg(i + 1), "About it", i, 4});
        return phases;
    }
    // A null widget counts as not shown, so EXPECT_FALSE(Shown(...)) also passes for a widget that
    // was never bound.
    static bool Shown(QWidget* w) { return w && !w->isHidden(); }
    CarouselView programView, phaseView;
};

TEST_F(CarouselTest, ASlideShowsItsHeadingSubtitleAndProgress)
{
    CarouselView v;
    Carousel* c = Make(v);
    struct Case { int complete, total; QString text; float value; };
    // The slider is complete / total * 100, so 3 of 8 gives 37.5 with 8 - 3 = 5 sessions left.
    // Extra sessions (21 of 20) stay at 100. A total of zero or less has nothing left to do and
    // reads "Completed", but the slider stays at 0 instead of dividing by the total.
    for (const Case& k : {Case{3, 8, "5 sessions remaining", 37.5f}, Case{12, 20, "8 sessions remaining", 60},
                          Case{19, 20, "1 session remaining", 95}, Case{20, 20, "Completed", 100},
                          Case{21, 20, "Completed", 100}, Case{4, 0, "Completed", 0}, Case{0, -2, "Completed", 0}}) {
        // Slide 2 is set on an empty carousel, which also makes the slides 0 and 1 before it; this
        // is why TotalSlides is 3 below. Later rounds overwrite the same slide.
        c->SetSlide(2, "building speed", k.complete, k.total, "Faster balls", false);
        const CarouselSlideView& slide = c->Slides()[2];
        EXPECT_EQ(slide.sliderText->Text(), k.text) << k.complete << "/" << k.total;
        EXPECT_FLOAT_EQ(slide.slider->Value(), k.value) << k.complete << "/" << k.total << " (the slider ends at 100)";
    }
    EXPECT_EQ(c->TotalSlides, 3);
    EXPECT_EQ(c->Slides()[2].title->Text(), "PHASE 3");
    EXPECT_EQ(c->Slides()[2].subTitle->Text(), "BUILDING SPEED");
    EXPECT_EQ(c->Slides()[2].infoText, "Faster balls");
    // With an index alone, SetSlide chooses the slide to show instead of filling it. The shared
    // info tooltip then takes that slide's text.
    c->SetSlide(2);
    EXPECT_EQ(c->InfoHover->Text, "Faster balls") << "the shown slide's text";
    EXPECT_TRUE(Shown(c->Slides()[2].seeMore) || c->Slides()[2].seeMore->isVisibleTo(c->Slides()[2].root));

    // Three spaces count as no description. Slide 2 is the one being shown, so the tooltip has to
    // follow this change at once.
    c->SetSlide(2, "building speed", 1, 2, "   ", false);
    EXPECT_TRUE(c->Slides()[2].seeMore->isHidden()) << "a blank description hides both";
    EXPECT_TRUE(c->Slides()[2].infoMark->isHidden());
    EXPECT_EQ(c->InfoHover->Text, "") << "an empty text shows no tooltip";
}

TEST_F(CarouselTest, AShorterProgramHidesTheLaterPhaseSlides)
{
    ProgramPhaseCarouselManager* m = Manager();
    m->AddProgram("Foundations", "Five phases", Phases(5));
    m->AddProgram("Speed", "", Phases(3));
    // The arguments are a program and a phase index, both from zero, so phase 4 is the last of
    // five.
    m->SetProgram(0, 4);
    EXPECT_EQ(m->PhaseCarousel->TotalSlides, 5);
    EXPECT_FALSE(Shown(phaseView.rightArrow)) << "on the last slide";
    m->SetProgram(1, 2);
    EXPECT_EQ(m->PhaseCarousel->TotalSlides, 3);
    // The widgets of slides 3 and 4 may remain from the longer program, so the right arrow must go
    // by TotalSlides. Otherwise it would lead from the third phase to a stale slide.
    EXPECT_FALSE(m->PhaseCarousel->IsSlideDrawn(3));
    EXPECT_FALSE(m->PhaseCarousel->IsSlideDrawn(4));
    EXPECT_TRUE(Shown(phaseView.leftArrow));
    EXPECT_FALSE(Shown(phaseView.rightArrow)) << "no right arrow on slide 3";
    m->PhaseCarousel->SetSlide(0);
    EXPECT_TRUE(Shown(phaseView.rightArrow));
    EXPECT_FALSE(Shown(phaseView.leftArrow));
    EXPECT_TRUE(m->ProgramCarousel->Slides()[1].seeMore->isHidden()) << "a program without description";
}

TEST_F(CarouselTest, ProgramsWrapBothWays)
{
    ProgramPhaseCarouselManager* m = Manager();
    for (const char* title : {"A", "B", "C"}) m->AddProgram(title, "", Phases(2));
    // Starting on phase 1 makes the reset visible: the step from program 2 to 0 must also bring
    // the phase back to 0.
    m->SetProgram(2, 1);
    m->NextProgram();
    EXPECT_EQ(m->currentProgramIndex, 0);
    EXPECT_EQ(m->PhaseCarousel->CurrentSlide, 0) << "a program change shows its first phase";
    m->PreviousProgram();
    EXPECT_EQ(m->currentProgramIndex, 2);
    // With two phases, two steps forward go 0, 1, 0, and one step back from 0 lands on 1.
    m->PhaseCarousel->NextSlide();
    m->PhaseCarousel->NextSlide();
    EXPECT_EQ(m->PhaseCarousel->CurrentSlide, 0) << "the phases wrap too";
    m->PhaseCarousel->PreviousSlide();
    EXPECT_EQ(m->PhaseCarousel->CurrentSlide, 1);
}

TEST_F(CarouselTest, TheCurrentProgramAndPhaseComeFromTheNextSession)
{
    UserProgramInfo info;
    info.Data = ProgramInfo{};
    for (int p = 0; p < 2; ++p) {
        Program program;
        program.sTitle = QStringLiteral("Program %1").arg(p + 1);
        // The first program gets 3 phases and the second 4, so the last phase index, 3, can only
        // belong to the second program.
        for (int j = 0; j < 3 + p; ++j) {
            Phase phase;
            phase.iSequence = j + 1;
            phase.sTitle = QStringLiteral("P%1").arg(j + 1);
            phase.iSessionsTotal = 6;
            program.Phases.push_back(phase);
        }
        info.Data->Programs.push_back(program);
    }
    struct Case { int program, phase, wantProgram, wantPhase; };
    // The service's numbers start at 1 and the indexes at 0: program 1, phase 2 becomes 0 and 1.
    // Program 4 does not exist, so its phase number 2 is ignored too and the choice falls on the
    // end of the list, 1 and 3. Program 2, phase 4 reaches the same place as a valid choice.
    for (const Case& k : {Case{1, 2, 0, 1}, Case{4, 2, 1, 3}, Case{2, 4, 1, 3}}) {
        // Both views are emptied so that the new manager's carousels do not begin with the widgets
        // of the round before.
        programView = {};
        phaseView = {};
        ProgramPhaseCarouselManager* m = Manager();
        CurrentProgramInfo current;
        current.iCurrentVXP = k.program;
        current.iCurrentVXPPh = k.phase;
        m->Populate(current, info);
        EXPECT_EQ(m->currentProgramIndex, k.wantProgram) << k.program << "," << k.phase;
        EXPECT_EQ(m->PhaseCarousel->CurrentSlide, k.wantPhase) << k.program << "," << k.phase
                                                               << ": past the end the last program's last phase";
    }
}

TEST_F(CarouselTest, TheMotionStopsExactlyAndOnlyTheCurrentSlideStaysDrawn)
{
    CarouselView v;
    Carousel* c = Make(v);
    for (int i = 0; i < 4; ++i) c->AddSlide(QStringLiteral("s%1").arg(i), 0, 4, {}, false);
    ASSERT_EQ(c->Step(), 240);
    StepFrames(2);
    c->SetSlide(3);
    // Each slide is one step of 240 wide and moving forward shifts the row to the left, so slide 3
    // rests at -3 * 240 = -720.
    EXPECT_EQ(c->TargetInset(), -720);
    EXPECT_TRUE(c->IsMoving());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(c->IsSlideDrawn(i)) << "all drawn while moving";
    int previous = c->Inset();
    // The inset runs from 0 down to -720, so a value above the one before would mean that the
    // motion swung back. The condition also serves as the check made during the motion.
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_LE(c->Inset(), previous) << "never overshoots back";
        previous = c->Inset();
        return !c->IsMoving();
    }));
    EXPECT_EQ(c->Inset(), -720);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c->IsSlideDrawn(i), i == 3) << i;
    EXPECT_EQ(Shown(c->Slides()[0].root), false);
    EXPECT_EQ(Shown(c->Slides()[3].root), true);
}
}
