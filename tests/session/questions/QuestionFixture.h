/*
 * Makes questionnaire records from a few arguments and turns them into live widgets. Question
 * fills one question with its answer template, Section wraps a list of them, and the fixture's
 * Build or One puts the result on the screen and runs a frame. The fixture also pins the language,
 * which is process-wide state that the widgets' texts, numbers and dates depend on.
 */
#pragma once
// Questions and sections made in a line, and a screen to build them on.
#include "session/questions/EADQuestionWidget.h"
#include "session/questions/EADSection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/UiFixture.h"

#include "records/AppLanguage.h"

#include <QLocale>

#include <initializer_list>

inline MultiLanguageText Texts(const QString& en, const QString& fr = {}) { return MultiLanguageText(en, fr, {}); }

// Options are numbered from 1 in the order given: {"a", "b"} gives Sequence 1 for "a" and 2 for
// "b". Bounds left out are 0 and 0.
inline EADQuestion Question(const QString& instance, const QString& type, int min = 0, int max = 0,
                            std::initializer_list<QString> options = {}, const QString& dataType = {})
{
    EADQuestion q;
    q.Instance = instance;
    q.Title = Texts("Question " + instance, "Question " + instance + " (fr)");
    AnswerTemplateKey key;
    key.Type = type;
    key.Min = min;
    key.Max = max;
    key.DataType = dataType;
    int sequence = 1;
    for (const QString& option : options) {
        AnswerItem item;
        item.Sequence = sequence++;
        item.Text = Texts(option, option + " (fr)");
        key.Items.push_back(item);
    }
    q.AnswerTemplateKey = key;
    return q;
}

inline EADSubItem Section(std::vector<EADQuestion> questions, const QString& title = "How do you feel?")
{
    EADSubItem s;
    s.Instance = "section";
    s.Title = Texts(title, title + " (fr)");
    s.Items = std::move(questions);
    return s;
}

// Sets English before and after each test, so a test that calls French cannot change the expected
// texts of the next one.
class QuestionFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        AppLanguage::Language = LanguageCode::EN;
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        AppLanguage::Language = LanguageCode::EN;
        UiFixture::TearDown();
    }
    void French()
    {
        // Both are needed: the default QLocale and the application's own language are separate
        // settings.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        AppLanguage::Language = LanguageCode::FR;
    }
    // A section built on the screen and shown.
    EADSection* Build(const EADSubItem& section, bool mandatory = true, bool hideQuestions = false)
    {
        // The screen is the parent, so a caller may delete the section early, as the loops over
        // many cases do, or leave it there.
        auto* built = new EADSection(screen);
        built->resize(screen->width(), built->sizeHint().height());
        built->Init(section, mandatory, hideQuestions);
        built->show();
        Step();
        return built;
    }
    // The one widget of a section of one question.
    template <class W>
    W* One(const EADQuestion& question, bool mandatory = true)
    {
        EADSection* section = Build(Section({question}), mandatory);
        // A fatal ASSERT cannot be used in a function that returns a value. The result is null
        // when there is no widget or it is not a W.
        EXPECT_EQ(section->QuestionWidgets.size(), 1u);
        return section->QuestionWidgets.empty() ? nullptr : qobject_cast<W*>(section->QuestionWidgets.front().data());
    }
    static QuestionAnswers Stored(const QString& instance, const QString& answer) { return {{instance, answer}}; }
};
