// The session-mode form rules both screens share: the type table, the two readings of a stored
// trial mode, the texts shown for a mode, the name rule and the record sent.
#include "programs/sessionmodes/SessionModeRules.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
using namespace SessionModeRules;

// Lookups go by the type's text with case and surrounding spaces ignored, so " selective " and
// "Distribute" must land on the same rows as their upper-case spellings. The order checked first
// matters as well, since OptionIndexOf answers with a position in that same order.
TEST(SessionModeRulesTest, TheTypeTableInTheOptionsOrder)
{
    EXPECT_EQ(TypeOptions(), QStringList({"CORE", "SUSTAIN", "OVERLOAD", "DISTRIBUTE", "SELECTIVE", "DYNAMIC"}));
    struct Case {
        QString type;
        bool known, adaptive;
        int min, max;
    };
    // SUSTAIN is the one type here whose upper limit is 10 seconds rather than 8, and it shares
    // with OVERLOAD the lack of an adaptive mode. An unknown type still returns a rule, with known
    // false and both limits 0, so a caller has to look at known before clamping to the range.
    for (const Case& c : {Case{"CORE", true, true, 4, 8}, Case{" selective ", true, true, 4, 8},
                          Case{"Distribute", true, true, 4, 8}, Case{"DYNAMIC", true, true, 4, 8},
                          Case{"SUSTAIN", true, false, 4, 10}, Case{"overload", true, false, 4, 8},
                          Case{"Baseline", false, false, 0, 0}}) {
        const TypeRule rule = RuleOf(c.type);
        EXPECT_EQ(rule.known, c.known) << c.type.toStdString();
        EXPECT_EQ(rule.adaptiveAllowed, c.adaptive) << c.type.toStdString();
        EXPECT_EQ(rule.minSeconds, c.min) << c.type.toStdString();
        EXPECT_EQ(rule.maxSeconds, c.max) << c.type.toStdString();
    }
    EXPECT_EQ(OptionIndexOf(" Overload "), 2);
    // A type outside the table gives -1, which must not be used as an index into TypeOptions.
    EXPECT_EQ(OptionIndexOf("Baseline"), -1);
}

// The list finds "fixed" anywhere for a type with an adaptive mode; the popup reads only the
// start, and a type without an adaptive mode opens fixed in both.
TEST(SessionModeRulesTest, TheTwoReadingsOfAStoredTrialModeStayDistinct)
{
    struct Case {
        QString type, trialMode;
        bool list, popup;
    };
    // "ramp then fixed" contains the word but does not begin with it, so the list says fixed and
    // the popup does not. "Fixed-2" satisfies both, which also shows that case is ignored. For
    // OVERLOAD the type decides before the text is considered, so even "adaptive" reads as fixed.
    for (const Case& c : {Case{"CORE", "ramp then fixed", true, false}, Case{"SELECTIVE", "Fixed-2", true, true},
                          Case{"OVERLOAD", "adaptive", true, true}, Case{"CORE", "adaptive", false, false},
                          Case{"SUSTAIN", "", true, true}}) {
        EXPECT_EQ(ListReadsFixed(c.type, c.trialMode), c.list) << c.type.toStdString() << " " << c.trialMode.toStdString();
        EXPECT_EQ(PopupOpensFixed(c.type, c.trialMode), c.popup) << c.type.toStdString() << " " << c.trialMode.toStdString();
    }
}

TEST(SessionModeRulesTest, TheTextsShownForAMode)
{
    GetOrgProgramsResponseVXe mode;
    mode.iTrials = "12";
    EXPECT_EQ(UsedInText(mode), "12 Trials - Used in <color=#FFFFFF>0</color> Programs");
    // Each noun follows its own count: 1 trial with 3 programs gives "Trial" beside "Programs".
    // Zero, checked above, takes the plural.
    mode.iTrials = "1";
    mode.UsedInVXp = {"a", "b", "c"};
    EXPECT_EQ(UsedInText(mode), "1 Trial - Used in <color=#FFFFFF>3</color> Programs");
    mode.UsedInVXp = {"a"};
    EXPECT_EQ(UsedInText(mode), "1 Trial - Used in <color=#FFFFFF>1</color> Program");
    EXPECT_EQ(TrialsText(mode), "1 Trial");
    mode.iTrials = "20";
    EXPECT_EQ(TrialsText(mode), "20 Trials");
    mode.iTargets = "4";
    mode.fTrialDuration = "8";
    EXPECT_EQ(TargetDurationText(mode), "[4T8S]");
}

TEST(SessionModeRulesTest, ThePresetOfATypeIsTheDefaultModeNamedAfterIt)
{
    // The description serves as a marker, so a check can tell which of several records with the
    // same key was found.
    const auto mode = [](const QString& instance, bool preset, const QString& description) {
        auto m = std::make_shared<GetOrgProgramsResponseVXe>();
        m->Instance = instance;
        m->IsDefault = preset;
        m->sLDesc = description;
        return m;
    };
    InstanceLookup<GetOrgProgramsResponseVXe> modes;
    // The organisation's own "sustain" takes the key, so no preset of that type is found.
    modes.Rebuild({mode("sustain", false, "own")}, {mode("Core", true, "preset core"), mode("sustain", true, "preset")});
    ASSERT_TRUE(FindPreset(modes, " CORE "));
    // " CORE " and "CORE" both reach the record stored as "Core", so keys match without regard to
    // case or outer spaces.
    EXPECT_EQ(FindPreset(modes, "CORE")->sLDesc, "preset core");
    EXPECT_FALSE(FindPreset(modes, "SUSTAIN"));
    EXPECT_FALSE(FindPreset(modes, "DYNAMIC"));
}

TEST(SessionModeRulesTest, TheNameRule)
{
    struct Case {
        QString name;
        bool valid;
    };
    // Accented letters, digits, spaces and the signs #, -, ( ), ! pass. A single refused character
    // is enough to fail the whole name, as the full stop in "Sprint." shows.
    for (const Case& c : {Case{"Focus drill 2 - A #1", true}, Case{"Crème brûlée", true}, Case{"(Sprint)!", true},
                          Case{"Sprint.", false}, Case{"<b>bold</b>", false}, Case{"", false}, Case{"a/b", false}})
        EXPECT_EQ(IsValidName(c.name), c.valid) << c.name.toStdString();
}

TEST(SessionModeRulesTest, TheRecordSentFollowsWhatTheFormShows)
{
    FormState fixedAdvanced;
    fixedAdvanced.typeText = "DYNAMIC";
    fixedAdvanced.adaptiveShown = true;
    fixedAdvanced.adaptiveOn = false;
    fixedAdvanced.opticOn = true;
    fixedAdvanced.userDefault = false;
    fixedAdvanced.name = "  Spaced name ";
    fixedAdvanced.description = "d";
    fixedAdvanced.targets = 3;
    fixedAdvanced.seconds = 7;
    fixedAdvanced.indexDuration = 1.5;
    fixedAdvanced.answerDuration = 2;
    fixedAdvanced.speedOverride = 0.8;
    // The variants are copied only once the base is completely filled, so each differs from it
    // just in the fields set afterwards.
    FormState fixedDefaults = fixedAdvanced;
    fixedDefaults.userDefault = true;
    FormState adaptive = fixedAdvanced;
    adaptive.typeText = "SELECTIVE";
    // userDefault stays false in this copy, so the zeros expected for it come from the adaptive
    // choice alone.
    adaptive.adaptiveOn = true;
    adaptive.opticShown = false;  // a hidden toggle counts as off

    struct Case {
        const char* name;
        FormState form;
        bool guided, optic;
        double index, answer, speed;
    };
    // The three advanced numbers are sent only when the form is fixed and the user defaults are
    // off: 1.5, 2 and 0.8 in the first case, 0 in the other two. Targets and seconds do not depend
    // on this and stay 3 and 7 throughout.
    for (const Case& c : {Case{"fixed, advanced values", fixedAdvanced, false, true, 1.5, 2, 0.8},
                          Case{"fixed, default values", fixedDefaults, false, true, 0, 0, 0},
                          Case{"adaptive, advanced values showing", adaptive, true, false, 0, 0, 0}}) {
        const OrgProgramsVXe record = Record(c.form);
        EXPECT_EQ(record.VXeTemplate, c.form.typeText) << c.name;
        EXPECT_EQ(record.IsGuided, c.guided) << c.name;
        EXPECT_EQ(record.IsOpticFlow, c.optic) << c.name;
        EXPECT_EQ(record.name, "  Spaced name ") << c.name;  // as typed
        EXPECT_EQ(record.iTargets, 3) << c.name;
        EXPECT_EQ(record.fTrialDuration, 7) << c.name;
        EXPECT_DOUBLE_EQ(record.fIndexDuration, c.index) << c.name;
        EXPECT_DOUBLE_EQ(record.fAnswerDuration, c.answer) << c.name;
        EXPECT_DOUBLE_EQ(record.fSpeedOverride, c.speed) << c.name;
    }
    EXPECT_TRUE(HasAdvancedValues(2, 3, 1));
    // One zero among the three values is enough for the answer to be no.
    EXPECT_FALSE(HasAdvancedValues(2, 0, 1));
    EXPECT_EQ(WholeNumber(" 8 "), 8);
    // A fraction is refused, not rounded or cut to 8.
    EXPECT_FALSE(WholeNumber("8.5"));
}
}  // namespace
