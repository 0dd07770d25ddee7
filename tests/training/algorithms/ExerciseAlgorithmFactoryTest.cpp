/*
 * Follows the way from a trial mode's name to a usable algorithm. RegisterAlgorithms fills a
 * factory with algorithms built from the session settings, AlgorithmName turns the mode into a
 * registered name, and CreateAlgorithms asks the factory for it, falling back to a fixed speed
 * when nothing fits. Registration must come first, or only that fallback is left. The last test
 * covers a separate function that converts a score between target counts.
 */
#include "training/algorithms/Adaptive.h"
#include "training/algorithms/ExerciseAlgorithmFactory.h"
#include "training/algorithms/ExerciseAlgorithmSetup.h"
#include "training/algorithms/Fixed.h"
#include "training/algorithms/NormalizedScores.h"
#include "training/algorithms/Overload.h"
#include "training/algorithms/Stamina.h"
#include "training/algorithms/Sustain.h"
#include "training/algorithms/AdaptiveMini.h"

#include <gtest/gtest.h>

namespace {
AlgorithmSettings Settings()
{
    AlgorithmSettings s;
    s.speed = 2.0f;
    s.numberOfTrials = 10;
    s.numberOfTargets = 4;
    s.successList = std::make_shared<QStringList>();
    // make_shared passes these as count and value: ten trials with 3 correct picks each, 30 of the
    // 10 * 4 = 40 targets.
    s.correctSelectionList = std::make_shared<std::vector<int>>(10, 3);
    return s;
}
}  // namespace

TEST(ExerciseAlgorithmFactory, NamesMatchWithoutLetterCase)
{
    ExerciseAlgorithmFactory factory;
    // A Fixed stands in under another algorithm's name, so the speed it returns tells which
    // registration was used.
    factory.RegisterAlgorithm("adaptiveMini", std::make_unique<Fixed>(1.0f));
    for (const char* name : {"adaptiveMini", "ADAPTIVEMINI", "adaptivemini"}) {
        auto algo = factory.CreateAlgorithm(name);
        ASSERT_TRUE(algo) << name;
        EXPECT_FLOAT_EQ(algo->CalculateSpeed(), 1.0f);
    }
    // Names must match in full; "adaptive" does not find "adaptiveMini", and an unknown name gives
    // null.
    EXPECT_FALSE(factory.CreateAlgorithm("adaptive"));
    factory.RegisterAlgorithm("ADAPTIVEmini", std::make_unique<Fixed>(3.0f));  // replaces
    EXPECT_FLOAT_EQ(factory.CreateAlgorithm("adaptiveMini")->CalculateSpeed(), 3.0f);
}

TEST(ExerciseAlgorithmSetup, TrialModesMapToAlgorithmKinds)
{
    ExerciseAlgorithmFactory factory;
    ExerciseAlgorithmSetup::RegisterAlgorithms(Settings(), factory);
    struct Case {
        const char* mode;
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so each row can carry
        // its own type check.
        bool (*is)(IExerciseAlgorithm*);
    };
    // "FixedOverride" maps to "fixed", while the other modes starting with "Fixed" lose that
    // prefix. Modes are read without letter case, but the returned name is compared exactly, so
    // "fixedadaptivemini" must yield "adaptiveMini".
    const Case cases[] = {
        {"FixedOverride", "fixed", [](IExerciseAlgorithm* a) { return dynamic_cast<Fixed*>(a) != nullptr; }},
        {"FixedAdaptive", "adaptive", [](IExerciseAlgorithm* a) { return dynamic_cast<Adaptive*>(a) != nullptr; }},
        {"FixedAdaptiveMini", "adaptiveMini",
         [](IExerciseAlgorithm* a) { return dynamic_cast<AdaptiveMini*>(a) != nullptr; }},
        {"FixedOverload", "overload", [](IExerciseAlgorithm* a) { return dynamic_cast<Overload*>(a) != nullptr; }},
        {"FixedSustain", "sustain", [](IExerciseAlgorithm* a) { return dynamic_cast<Sustain*>(a) != nullptr; }},
        {"Stamina", "Stamina", [](IExerciseAlgorithm* a) { return dynamic_cast<Stamina*>(a) != nullptr; }},
        {"adaptive", "adaptive", [](IExerciseAlgorithm* a) { return dynamic_cast<Adaptive*>(a) != nullptr; }},
        {"fixedadaptivemini", "adaptiveMini",
         [](IExerciseAlgorithm* a) { return dynamic_cast<AdaptiveMini*>(a) != nullptr; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExerciseAlgorithmSetup::AlgorithmName(c.mode), c.name) << c.mode;
        auto algo = ExerciseAlgorithmSetup::CreateAlgorithms(c.mode, 1.0f, factory);
        ASSERT_TRUE(algo) << c.mode;
        EXPECT_TRUE(c.is(algo.get())) << c.mode;
    }
}

TEST(ExerciseAlgorithmSetup, PrototypesCarryTheSessionValues)
{
    ExerciseAlgorithmFactory factory;
    ExerciseAlgorithmSetup::RegisterAlgorithms(Settings(), factory);
    EXPECT_FLOAT_EQ(factory.CreateAlgorithm("overload")->CalculateScore(), 2.0f);  // 30 of 40 at 4 targets
    // The two-argument CalculateScore is called on Stamina itself, hence the cast. It is unchecked
    // and relies on this name giving a Stamina; the temporary lives until the end of the
    // statement.
    EXPECT_FLOAT_EQ(static_cast<Stamina&>(*factory.CreateAlgorithm("stamina")).CalculateScore(10, 5), 2.5f);
    EXPECT_FLOAT_EQ(factory.CreateAlgorithm("fixed")->CalculateSpeed(), 2.0f);
}

TEST(ExerciseAlgorithmSetup, AModeNamingNoAlgorithmRunsAtAFixedSpeed)
{
    ExerciseAlgorithmFactory factory;
    ExerciseAlgorithmSetup::RegisterAlgorithms(Settings(), factory);
    // "FixedSomething" loses its prefix and still names nothing. The fallback is the registered
    // fixed algorithm, so the speed is 2.0 from the settings and not the 1.0 passed in.
    for (const char* mode : {"", "FixedSomething", "staircase"}) {
        auto algo = ExerciseAlgorithmSetup::CreateAlgorithms(mode, 1.0f, factory);
        ASSERT_TRUE(algo) << mode;
        EXPECT_TRUE(dynamic_cast<Fixed*>(algo.get())) << mode;
        EXPECT_FLOAT_EQ(algo->CalculateSpeed(), 2.0f) << mode;  // the registered start speed
    }
    ExerciseAlgorithmFactory empty;
    // With nothing registered, the speed argument is used after all, and the result is still not
    // null.
    auto algo = ExerciseAlgorithmSetup::CreateAlgorithms("FixedAdaptive", 1.25f, empty);
    ASSERT_TRUE(algo);
    EXPECT_FLOAT_EQ(algo->CalculateScore(), 1.25f);
}

TEST(NormalizedScores, ScoresAtOneToFourTargets)
{
    struct Case {
        float score;
        int targets;
        std::array<float, 4> expected;
    };
    // Entry k belongs to k + 1 targets, and each target fewer multiplies the score by 1.5. A score
    // of 2.0 at 4 targets gives 3.0 at 3, 4.5 at 2 and 6.75 at 1.
    const Case cases[] = {
        {1.0f, 3, {2.25f, 1.5f, 1.0f, 1.0f / 1.5f}}, {1.0f, 1, {1.0f, 1.0f / 1.5f, 1.0f / 2.25f, 1.0f / 3.375f}},
        {2.0f, 4, {6.75f, 4.5f, 3.0f, 2.0f}},        {1.5f, 2, {2.25f, 1.5f, 1.0f, 1.0f / 1.5f}},
        {0.0f, 2, {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // The tolerance below absorbs float rounding from the repeated factor.
        const auto n = CalculateNormalizedScores(c.score, c.targets);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(n[k], c.expected[k], 1e-5) << c.score << " at " << c.targets << " #" << k;
    }
}
