/*
 * Assembles the widget tree of a session tooltip and hands back a view whose pointers reach its
 * labels. Both builders create a root, put a fixed-width card of lines in it and then add the
 * pointer. The lines start with empty text, so a caller has to fill them after building.
 */
#include "stats/session/SessionTooltipView.h"

#include "engine/widgets/Styles.h"
#include "ui/builder/Builder.h"
#include "ui/theme/Metrics.h"
#include "ui/theme/SurfaceStyles.h"
#include "ui/theme/TextStyles.h"

namespace {
using namespace Builder;

// The slot is taken by reference, so it has to stay in place while the tooltip is built. Being a
// QPointer, it turns null once its label is destroyed.
Text Line(QPointer<Label>& slot) { return Text(QString(), TextStyles::Small().WithColor(Palette::Text())).Bind(slot); }

std::vector<Item> SessionLines(PointTooltipSessionView& v)
{
    return {Line(v.Date),    Line(v.Time),     Line(v.Score),   Line(v.StaminaRating), Line(v.OrigScore),
            Line(v.Targets), Line(v.Seconds),  Line(v.Exercise), Line(v.Program),      Line(v.ProgramPhase),
            Line(v.RenderMode), Line(v.DualTask)};
}

QWidget* Root(QWidget* parent)
{
    auto* root = new QWidget(parent);
    // Both tooltip kinds share this object name, so a lookup by name cannot tell them apart.
    root->setObjectName(QStringLiteral("PointTooltipSession"));
    return root;
}

QWidget* Pointer(QWidget* root)
{
    return Picture()
        .Color(Palette::Surface())
        .FixedSize(Sizes::GraphTooltipPointer * 2, Sizes::GraphTooltipPointer)
        .Name(QStringLiteral("Pointer"))
        .Make(root);
}
}

PointTooltipSessionView SessionTooltipView::Build(QWidget* parent)
{
    PointTooltipSessionView v;
    v.root = Root(parent);
    v.Popup = Card(SurfaceStyles::Panel(), SessionLines(v))
                  .FixedWidth(Sizes::GraphTooltipWidth)
                  .Name(QStringLiteral("Popup"))
                  .Make(v.root);
    v.Pointer = Pointer(v.root);
    return v;
}

SessionTooltipView::Questionnaire SessionTooltipView::BuildQuestionnaire(QWidget* parent, int answerLines)
{
    Questionnaire q;
    // These two references alias parts of q, so everything bound through them is already in the
    // returned value.
    PointTooltipSessionView& v = q.session;
    PointTooltipQuestionnaireView& a = q.questionnaire;
    v.root = Root(parent);
    // The vector gets its final size before any slot is bound, because growing it later would move
    // the slots and leave the bound references dangling. A negative count gives no answer lines.
    a.QuestionnaireTexts.resize(std::size_t(std::max(0, answerLines)));
    std::vector<Item> answers;
    for (QPointer<Label>& slot : a.QuestionnaireTexts) answers.push_back(Line(slot));
    std::vector<Item> lines = SessionLines(v);
    // The order of these appends is the order of the card's items: separator, top comment,
    // answers, bottom comment, button.
    lines.push_back(Divider().FixedHeight(Sizes::Rule).Bind(a.Separator));
    lines.push_back(Column{Text(QString(), TextStyles::Small().WithWrap()).Bind(a.CommentTextTop)}.Bind(a.CommentSectionTop));
    lines.push_back(Column(answers).Spacing(Space::XS).Bind(a.QuestionnaireSection));
    lines.push_back(
        Column{Text(QString(), TextStyles::Small().WithWrap()).Bind(a.CommentTextBottom)}.Bind(a.CommentSectionBottom));
    lines.push_back(PushButton(QStringLiteral("SESSION DETAILS"), ButtonStyles::Secondary()).Bind(q.TooltipButton));
    v.Popup = Card(SurfaceStyles::Panel(), lines)
                  .FixedWidth(Sizes::GraphTooltipWidth)
                  .Name(QStringLiteral("Popup"))
                  .Make(v.root);
    v.Pointer = Pointer(v.root);
    return q;
}
