// A page of every kind of question, unanswered with its errors and answered, in English and
// in French, saved as build/screenshots/questions-*.png for a person to look at.
#include "tests/session/questions/AllKinds.h"
#include "tests/ui/ScreenshotSupport.h"

#include "session/questions/EADQuestionSelectBig.h"

namespace {
// Draws one page holding each kind of question plus a pair of big choice cards, in the chosen
// language, either answered or showing its errors, and saves it under the given name. Shoot does
// all the work and the four tests differ just in its arguments. The sole check is that an image
// came out; judging the look is left to a person.
class QuestionScreenshot : public ScreenshotFixture {
protected:
    void TearDown() override
    {
        // Shoot changes process-wide settings and this class does not derive from QuestionFixture,
        // so it has to put English back itself.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        AppLanguage::Language = LanguageCode::EN;
        ScreenshotFixture::TearDown();
    }
    void Shoot(const QString& name, bool french, bool answered)
    {
        // The language is set before any widget is made, so texts chosen during Init are already
        // in it.
        QLocale::setDefault(french ? QLocale(QLocale::French, QLocale::France)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
        AppLanguage::Language = french ? LanguageCode::FR : LanguageCode::EN;
        Resize(1280, 2060);
        Image* page = Page();
        auto* panel = new Image(page);
        panel->SetColor(Palette::Surface());
        panel->SetCornerRadius(Radius::L);
        panel->setGeometry(40, 30, 1200, 2000);
        auto* section = new EADSection(panel);
        section->Init(EveryKind(), true, false);
        auto* cards = new EADQuestionSelectBig(panel);
        // Only the first option gets a description and a media file, so the picture shows a card
        // with them beside one without.
        EADQuestion dt = Question("dt", "DTSelect", 0, 0, {"Counting", "Naming"});
        dt.AnswerTemplateKey->Items[0].Desc = Texts("Count backwards by three.", "Comptez à rebours de trois en trois.");
        dt.AnswerTemplateKey->Items[0].MediaURL = Texts("sample.mp4");
        cards->Init(dt, {}, true, false, true);
        if (answered) {
            AnswerEveryKind(section);
            cards->ClickCard(1);
        } else {
            // Called for its side effect: the check makes each unanswered question show its error
            // text.
            for (EADQuestionWidget* w : section->QuestionWidgets) w->IsInputValid();
        }
        // As in a page's scroll area: each at the height it asks for, one under the other.
        section->setGeometry(28, 8, 1144, section->heightForWidth(1144) > 0 ? section->heightForWidth(1144)
                                                                            : section->sizeHint().height());
        // The inset of 28 on both sides of 1144 fills the panel's width of 1200.
        cards->setGeometry(28, section->geometry().bottom() + Space::L, 1144, cards->sizeHint().height());
        // The 2000 set earlier is provisional; the panel now ends just under the cards.
        panel->resize(panel->width(), cards->geometry().bottom() + Space::L);
        page->show();
        const QImage shot = Save(name);
        EXPECT_FALSE(shot.isNull());
    }
};
}

TEST_F(QuestionScreenshot, UnansweredWithErrorsInEnglish) { Shoot("questions-errors-en", false, false); }
TEST_F(QuestionScreenshot, AnsweredInEnglish) { Shoot("questions-answered-en", false, true); }
TEST_F(QuestionScreenshot, UnansweredWithErrorsInFrench) { Shoot("questions-errors-fr", true, false); }
TEST_F(QuestionScreenshot, AnsweredInFrench) { Shoot("questions-answered-fr", true, true); }
