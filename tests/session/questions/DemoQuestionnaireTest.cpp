// The demo service's questionnaires: every page of every level builds a widget for each of
// its questions, and its answers come back unchanged from a page shown again.
#include "tests/session/questions/QuestionFixture.h"

#include "records/JsonMapping.h"

#include <QDir>
#include <QFile>

namespace {
// Parses each JSON fixture of the demo folder into a NextEADInfo and walks the QA pages in its
// Preitems and Postitems. Each sub-item becomes a section twice: the answers read from the first
// are handed to the second, which must give back the same text under the same Instance.
class DemoQuestionnaireTest : public QuestionFixture {};
}

TEST_F(DemoQuestionnaireTest, EveryDemoPageBuildsAndRestoresItsAnswers)
{
    LogCapture log;
    const QDir dir(APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/eads");
    const QStringList files = dir.entryList({"*.json"});
    ASSERT_FALSE(files.isEmpty());
    int questions = 0;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto reply = FromJsonText<NextEADInfo>(file.readAll().toStdString());
        ASSERT_TRUE(reply.Ok());
        ASSERT_TRUE(reply.Value().Data);
        const EAD& ead = *reply.Value().Data;
        for (const auto* pages : {&ead.Preitems, &ead.Postitems})
            for (const EADItem& page : *pages) {
                if (page.Type != "QA") continue;
                for (const EADSubItem& sub : page.Items) {
                    EADSection* first = Build(sub, page.IsMandatory);
                    EXPECT_EQ(first->QuestionWidgets.size(), sub.Items.size());
                    QuestionAnswers answers;
                    for (EADQuestionWidget* w : first->QuestionWidgets) {
                        // Restoring from an empty set runs the path with nothing stored; what the
                        // widget then answers is recorded for the second section.
                        w->AutocompleteAnswer({});
                        answers.insert(w->Instance, w->GetAnswer());
                        // The result is dropped, since an unanswered mandatory question may
                        // rightly fail; the call just has to run for each kind.
                        if (!w->IsOptional) w->IsInputValid();
                        ++questions;
                    }
                    EADSection* again = Build(sub, page.IsMandatory);
                    for (EADQuestionWidget* w : again->QuestionWidgets) {
                        w->AutocompleteAnswer(answers);
                        EXPECT_EQ(w->GetAnswer(), answers.value(w->Instance)) << w->Instance.toStdString();
                    }
                    delete first;
                    delete again;
                }
            }
    }
    // Without this count the test would pass even if no page were of type QA and the loops checked
    // nothing.
    EXPECT_GE(questions, 15);
    EXPECT_FALSE(LogCapture::Lines().join('\n').contains("Could not find question"));
}
