/*
 * Checks that a comment is limited in UTF-16 units without leaving half a surrogate pair, and that
 * the popup applies this limit before it hands the comment to its callback.
 */
#include "engine/widgets/InputField.h"
#include "tests/ui/UiFixture.h"
#include "ui/popups/PopupComment.h"

namespace {
class PopupCommentTest : public UiFixture {};
}

TEST_F(PopupCommentTest, CommentsAreCutTo600UnitsWithoutSplittingAPair)
{
    const QString a599(599, 'a');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    struct Row {
        QString in;
        QString out;
    };
    // A pair is kept or dropped as a whole: 599 + 2 = 601 is too long, so 599 units remain, while
    // 598 + 2 = 600 just fits.
    const Row rows[] = {
        {QString(650, 'x'), QString(600, 'x')},
        {QString(600, 'x'), QString(600, 'x')},
        {a599 + emoji, a599},  // the emoji would straddle unit 600
        {QString(598, 'a') + emoji, QString(598, 'a') + emoji},
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(PopupComment::Cut(row.in, 600), row.out) << row.in.size();
}

TEST_F(PopupCommentTest, CommentPopupHandsBackTheEditedCommentBeforeItResets)
{
    auto* popup = PopupCommentView::Create(Hidden());
    InputField* field = popup->view._inputField;
    Button* submit = popup->SubmitButton;
    ASSERT_TRUE(field && submit);
    // A marker that tells a callback that never ran from one that received an empty comment.
    QString received = "<none>";
    popup->ShowPopup("draft", [&](const QString& comment) { received = comment; });
    Step();
    EXPECT_EQ(field->Text(), "draft");
    field->SetText(QString(650, 'c'));
    submit->Press();
    StepFrames(2);
    // The field is cleared on closing, so the comment must be read before that; in the other order
    // this would be empty.
    EXPECT_EQ(received, QString(600, 'c'));
    EXPECT_EQ(field->Text(), "") << "the popup resets its field when it closes";
    EXPECT_FALSE(popup->IsOpen());
}
