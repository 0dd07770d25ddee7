// The session graph's question dropdown labels, the program dropdown, and the page switch of
// the tooltip's button.
#include "tests/stats/session/SessionGraphFixture.h"

#include "stats/session/SwitchPageAndLoadStats.h"
#include "ui/tabs/TabSelector.h"

namespace {
// The same text serves for three languages, so the labels do not depend on the app's language.
EADResultQuestion Question(const QString& id, const QString& shortTitle, const QString& questionnaire)
{
    EADResultQuestion q;
    q.Instance = id;
    q.Type = QStringLiteral("number");
    q.TitleShort = MultiLanguageText(shortTitle, shortTitle, shortTitle);
    q.EadTitle = MultiLanguageText(questionnaire, questionnaire, questionnaire);
    return q;
}

// Counts the pages it is asked to show.
class CountingTabs : public TabSelector {
public:
    // ShowTab() counts and does nothing else; CurrentTab is set outside it.
    int shown = 0;
    void ShowTab(QWidget*, int) override { ++shown; }
};
}

class SessionGraphSelectorsTest : public SessionGraphFixture {};

TEST_F(SessionGraphSelectorsTest, SameShortTitlesNameTheirQuestionnaire)
{
    AllEadResult results;
    // Labels are upper case, so "Energy" and "ENERGY" clash and both take their questionnaire's
    // title. "Focus" is unique and stays short, and the question with no short title is left out.
    results.Questions = {Question("e1", "Energy", "Morning check"), Question("e2", "ENERGY", "Evening check"),
                         Question("f1", "Focus", "Morning check"), Question("n1", "", "Morning check")};
    AllEadResultData reply;
    reply.Data = results;
    store->results = reply;
    for (int i = 0; i < 3; ++i) store->sessions.push_back(Session(i));
    Build();
    const std::vector<Dropdown::OptionData>& options = card->view.questions->Options();
    QStringList texts;
    for (const Dropdown::OptionData& o : options) texts << o.text;
    EXPECT_EQ(texts, (QStringList{"PRE-POST RESULTS: SHOW NONE", "ENERGY (MORNING CHECK)", "ENERGY (EVENING CHECK)", "FOCUS"}));
    // Entry 0 shows none, so entry 2 is the second listed question, e2. Going back to entry 0
    // clears the chosen id.
    card->OnQuestionChosen(2);
    EXPECT_EQ(graph->_currentQuestionnaireId, "e2");
    card->OnQuestionChosen(0);
    EXPECT_EQ(graph->_currentQuestionnaireId, "");
}

TEST_F(SessionGraphSelectorsTest, TheTooltipButtonOpensNothingWhileADropdownIsOpen)
{
    for (int i = 0; i < 3; ++i) store->sessions.push_back(Session(i));
    Build();
    // The button is offered once SetPages() has been given pages, and hidden again when it gets
    // null.
    auto* tabs = Engine::AddComponent<CountingTabs>(host);
    card->SetPages(tabs);
    EXPECT_FALSE(card->view.hover.TooltipButton->isHidden());
    const ChartPointEvent point{QStringLiteral("Baseline1"), 1, QPointF(2, 1)};
    // The same event is sent with the dropdown open and then closed, so the open list alone
    // explains why no page is shown the first time.
    card->view.graph.ProgramsDropdown->Show();
    ASSERT_TRUE(card->blocker->HasBlockers());
    card->tooltipEvents->ShowStatsForSession(point);
    EXPECT_EQ(tabs->shown, 0);
    card->view.graph.ProgramsDropdown->Hide();
    card->tooltipEvents->ShowStatsForSession(point);
    EXPECT_EQ(tabs->shown, 1);
    EXPECT_EQ(tabs->CurrentTab, 5);
    // Without the dashboard's pages the button is not offered.
    card->SetPages(nullptr);
    EXPECT_TRUE(card->view.hover.TooltipButton->isHidden());
}
