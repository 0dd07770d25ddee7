/*
 * Lays out the shared frame around a question's answer controls, fills it from the question record
 * and switches its error state on and off. A derived widget passes its controls to BuildFrame and
 * registers outlined fields with AddOutline; both have to come before Init, which writes only into
 * labels and outlines that already exist. ShowError and HideError then act on the same error label
 * and outline list, and Instance, stored by Init, is the key under which restored answers are
 * looked up.
 */
#include "session/questions/EADQuestionWidget.h"

#include "ui/builder/Builder.h"
#include "ui/hover/CustomOutline.h"

#include "engine/core/EngineObject.h"

#include <QLayout>

namespace {
// Owns the widget's own tasks, so they end with it.
class QuestionTasks final : public Behaviour {};

}

QString CurrentText(const std::optional<MultiLanguageText>& text) { return text ? text->GetCurrentLangText() : QString(); }

// Adds one entry per option even when it has no text, so a position in the list is also the
// position in Items: labels A, none, C give "A", "", "C".
QStringList ItemTexts(const AnswerTemplateKey& answerTemplate)
{
    QStringList texts;
    for (const AnswerItem& item : answerTemplate.Items) texts << CurrentText(item.Text);
    return texts;
}

const QString EADQuestionWidget::SelectAnOption = QStringLiteral("Select an option");
const QString EADQuestionWidget::CannotBeEmpty = QStringLiteral("Cannot be empty");

EADQuestionWidget::EADQuestionWidget(QWidget* parent) : QWidget(parent) {}

void EADQuestionWidget::BuildFrame(Builder::Item answer)
{
    using namespace Builder;
    Column{
        Text({}, TextStyles::BodyStrong().WithWrap()).Name(QStringLiteral("Title")).Bind(_questionTitle),
        Text({}, TextStyles::Small().WithWrap()).Name(QStringLiteral("Description")).Visible(false).Bind(_questionDesc),
        answer,
        Text({}, TextStyles::Error()).Name(QStringLiteral("Error")).Visible(false).Bind(_errorText),
        Space(Space::XS),
        Divider().FixedHeight(Sizes::Rule).Name(QStringLiteral("Separator")).Bind(_separator),
    }
        .Spacing(Space::S)
        .Margins(Insets::Above(Space::M))
        .Fill(this);
}

// The outline is kept as a QPointer, so once a field is destroyed its entry reads as null and the
// error loops pass over it.
void EADQuestionWidget::AddOutline(QWidget* field)
{
    auto* outline = Engine::AddComponent<CustomOutline>(field);
    outline->TransitionColors.normal = Palette::Border();
    outline->TransitionColors.highlighted = Palette::AccentOver();
    outline->TransitionColors.selected = Palette::Accent();
    outline->Width = 1;
    outline->CreateEdges(field);
    _answerOutlines.emplace_back(outline);
}

void EADQuestionWidget::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    Instance = question.Instance;
    if (_questionTitle) _questionTitle->SetText(CurrentText(question.Title));
    if (_questionDesc) {
        const QString desc = CurrentText(question.Desc);
        _questionDesc->SetText(desc);
        // An empty description is hidden rather than left as a blank row with its own spacing.
        _questionDesc->setVisible(!desc.isEmpty());
    }
    if (_errorText) _errorText->SetColor(_errorColor);
    // Remembers the normal colour of the first outline only; the others are not consulted.
    if (!_answerOutlines.empty() && _answerOutlines.front())
        _defaultAnswerColor = _answerOutlines.front()->TransitionColors.normal;
    _answerTemplate = question.AnswerTemplateKey.value_or(AnswerTemplateKey{});
    // A section that is not mandatory makes its questions optional whatever they say themselves.
    // In a mandatory section only the exact text "1" does: "0" or an empty value leaves the answer
    // required.
    IsOptional = !isSectionMandatory || question.IsOptional == QLatin1String("1");
    _singleMode = isSingle;
    // The call is virtual, so a derived RenderSingleMode runs here, and the task belongs to a
    // component of this widget so that it can't outlive it.
    if (isSingle) Engine::AddComponent<QuestionTasks>(this)->StartTask(RenderSingleMode());
}

Task EADQuestionWidget::RenderSingleMode() { co_await NextFrame(); }

// Hides the title alone and lets the widget grow both ways; FillParent is the hook through which a
// derived class stretches its controls into the room gained.
void EADQuestionWidget::HideQuestion()
{
    if (_questionTitle) _questionTitle->setVisible(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    FillParent();
}

void EADQuestionWidget::ToggleSeparator(bool show)
{
    if (_separator) _separator->setVisible(show);
}

void EADQuestionWidget::ShowError(const QString& message)
{
    if (_errorText) {
        _errorText->SetText(message);
        _errorText->setVisible(true);
    }
    // The error colour lies over the outline's own transition colours without changing them, which
    // is why HideError only has to remove the override.
    for (const auto& outline : _answerOutlines)
        if (outline) outline->OverrideColor(_errorColor);
}

void EADQuestionWidget::HideError()
{
    if (_errorText) {
        _errorText->SetText({});
        _errorText->setVisible(false);
    }
    for (const auto& outline : _answerOutlines)
        if (outline) outline->RemoveColorOverride();
}

// Asks isHidden, not isVisible: isVisible is also false while a parent is hidden, so an error on a
// page not currently shown would be missed.
bool EADQuestionWidget::IsErrorShown() const { return _errorText && !_errorText->isHidden(); }

// No value means the page holds no answer for this question; an answer stored as empty text comes
// back as a present, empty string.
std::optional<QString> EADQuestionWidget::GetValueFromDictionary(const QuestionAnswers& answers) const
{
    const auto it = answers.constFind(Instance);
    if (it == answers.constEnd()) return std::nullopt;
    return *it;
}
