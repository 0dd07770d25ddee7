// The news carousel of the organisation dashboard's help page on the demo service, stepped by
// hand: its fades, the automatic advance, a manual change that stops it, showing it again that
// restarts it, and a single article without dots, arrows or advance.
#include "tests/dashboards/orghome/OrgHomeFixture.h"

#include "engine/widgets/RichText.h"

namespace {
class WhatsNewArticlesTest : public OrgHomeFixture {
protected:
    WhatsNewArticles* OpenCarousel()
    {
        if (!Open(false)) return nullptr;
        page->OpenPage(1);  // the help page
        WhatsNewArticles* carousel = page->whatsNew;
        // Loaded and uncovered: the first article's picture has come and the fade is over.
        Pump([&] { return carousel->_isArtcleLoaded && carousel->OverlayAlpha() == 0.f; });
        return carousel;
    }
};

TEST_F(WhatsNewArticlesTest, FadesAdvanceStopAndRestart)
{
    WhatsNewArticles* carousel = OpenCarousel();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->_currentArticleIndex, 0);
    EXPECT_EQ(carousel->view._articleTitle->Text(), RichText::Literal("Winter update: group reports"));
    ASSERT_EQ(carousel->_stepCircles.size(), 2u);
    EXPECT_FALSE(carousel->view._articleNext->isHidden());
    EXPECT_TRUE(carousel->IsAutoScrolling());
    ASSERT_TRUE(Pump([&] { return Quiet(); }));  // the blog page and its picture too

    // A click: the cover fades in over half the fade (0.05 s), then out over 0.1 s.
    carousel->view._articleNext->Press();
    StepFrames(1, 0.025);
    EXPECT_NEAR(carousel->OverlayAlpha(), 0.5, 0.15);
    StepFrames(2, 0.025);
    EXPECT_EQ(carousel->_currentArticleIndex, 1);
    EXPECT_EQ(carousel->view._articleTitle->Text(), RichText::Literal(QString::fromUtf8("Attention at work \u2013 five habits that last")));
    EXPECT_EQ(carousel->view._articleDescription->Text(),
              RichText::Literal("Small routines that keep a team's focus through the afternoon."))
        << "the carousel reads the blog's teaser";
    StepFrames(6, 0.025);
    EXPECT_EQ(carousel->OverlayAlpha(), 0.f);
    EXPECT_FALSE(carousel->IsAutoScrolling()) << "a manual change stops the advance";
    StepFrames(70, 0.1);
    EXPECT_EQ(carousel->_currentArticleIndex, 1) << "no advance after 7 s";

    // Hidden and shown again: the current article again, and the advance restarts.
    page->OpenPage(2);
    page->OpenPage(1);
    EXPECT_TRUE(carousel->IsAutoScrolling());
    StepFrames(49, 0.1);
    EXPECT_EQ(carousel->_currentArticleIndex, 1);
    StepFrames(2, 0.1);
    EXPECT_EQ(carousel->_currentArticleIndex, 0) << "advanced after 5 s, past the end to the first";
    // An automatic change fades in over the whole fade (0.1 s).
    StepFrames(10, 0.05);
    ASSERT_EQ(carousel->OverlayAlpha(), 0.f);
    carousel->SetArticleIndex(1, true);
    StepFrames(1, 0.05);
    EXPECT_NEAR(carousel->OverlayAlpha(), 0.5, 0.15);

    // The dot of the shown article changes nothing but stops the advance.
    StepFrames(10, 0.05);
    page->OpenPage(2);
    page->OpenPage(1);
    ASSERT_TRUE(carousel->IsAutoScrolling());
    carousel->SetArticleIndex(carousel->_currentArticleIndex, false);
    EXPECT_FALSE(carousel->IsAutoScrolling());
}

TEST_F(WhatsNewArticlesTest, OneArticleHasNoDotsArrowsOrAdvance)
{
    Reply("GET", "Admin/GetNewsArticles",
          R"({"Data":{"Articles":[{"Seq":1,"Type":"news","URL":"https://www.example.com/a","Title":"Only one","Description":"d","MediaURL":"","VisitText":"Go"}]},"Result":"Success","Message":""})");
    WhatsNewArticles* carousel = OpenCarousel();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->view._articleTitle->Text(), RichText::Literal("Only one"));
    EXPECT_TRUE(carousel->_stepCircles.empty());
    EXPECT_TRUE(carousel->view._articlePrevious->isHidden());
    EXPECT_TRUE(carousel->view._articleNext->isHidden());
    EXPECT_FALSE(carousel->IsAutoScrolling());
}

TEST_F(WhatsNewArticlesTest, AFailedListLeavesItCoveredWithoutArrows)
{
    Reply("GET", "Admin/GetNewsArticles", "{}", 500);
    ASSERT_TRUE(Open(false));
    page->OpenPage(1);
    ASSERT_TRUE(Pump([&] { return Toasted("Oops, something went wrong. Please try again later."); }));
    StepFrames(30);
    EXPECT_EQ(page->whatsNew->OverlayAlpha(), 1.f);
    EXPECT_TRUE(page->whatsNew->view._articleNext->isHidden());
}
}
