/*
 * Keeps one option's state and colours, and enforces the one-of-many rule without a group object:
 * selecting an option searches the parent's other children for the one that is on and unselects
 * it. A click or the group's default leads to OnSelect, which updates the state, starts or skips
 * the fade, and calls the record's callback last. Options must therefore be direct children of the
 * same parent.
 */
#include "ui/toggles/RadioGroupShapeOption.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Tween.h"
#include "ui/builder/Builder.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <algorithm>

RadioGroupShapeOption* RadioGroupShapeOption::CreateDefault(QWidget* parent)
{
    using namespace Builder;
    auto* area = new ::Button(QString(), parent);
    area->SetStyle(ButtonStyles::Ghost());
    QPointer<::Image> shape;
    QPointer<Label> label;
    Builder::Row{Picture()
            .FixedSize(IconSize::XS, IconSize::XS)
            .Radius(Radius::M)
            .With([](::Image* image) {
                // The picture lets the pointer through, so a click on the shape reaches the button
                // underneath.
                image->SetRaycastTarget(false);
                image->setAttribute(Qt::WA_TransparentForMouseEvents);
            })
            .Bind(shape),
        Builder::Text({}, TextStyles::Body()).Stretch(1).Bind(label)}
        .Margins(Insets::RadioOption)
        .Spacing(Space::S)
        .Fill(area);
    area->setMinimumHeight(Sizes::OptionRow);
    auto* option = Engine::AddComponent<RadioGroupShapeOption>(area);
    option->Button = area;
    option->Image = shape;
    option->Text = label;
    option->Unselect(false);  // the template's look is the unselected one
    return option;
}

void RadioGroupShapeOption::Init(RadioOptionInfo& record)
{
    // A value of only spaces counts as blank too. This must come before the copy below, so the
    // option and the caller's record hold the same value.
    if (record.Value.trimmed().isEmpty()) record.Value = record.Title;
    radioOptionInfo = record;
    if (Text) Text->SetText(record.Title);
    if (_tooltip) _tooltip->Text = record.Description;
    // Clicks fade, while the group's default selection passes true and jumps.
    if (Button) Button->onClick.AddListener(this, [this] { OnSelect(false); });
}

void RadioGroupShapeOption::UnselectPreviousOptionSiblings()
{
    auto* own = qobject_cast<QWidget*>(Host());
    QWidget* parent = own ? own->parentWidget() : nullptr;
    if (!parent) return;
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        // An option being rebuilt away is hidden first; this option never unselects itself.
        if (!sibling || sibling == own || !Engine::ActiveSelf(sibling)) continue;
        auto* option = Engine::GetComponent<RadioGroupShapeOption>(sibling);
        if (!option || !option->IsOn) continue;
        option->Unselect(true);
        // At most one sibling is on, so the search can stop at the first.
        return;
    }
}

void RadioGroupShapeOption::Unselect(bool animate)
{
    IsOn = false;
    FadeTo(_colorTextUnselected, _colorShapeUnselected, animate);
}

void RadioGroupShapeOption::OnSelect(bool isSkipAnimation)
{
    // Selecting the option that is already on finds no sibling to clear, yet still runs the
    // callback below again.
    UnselectPreviousOptionSiblings();
    IsOn = true;
    FadeTo(_colorTextSelected, _colorShapeSelected, !isSkipAnimation);
    // Called once the states are settled, so a callback that reads the group's value gets this
    // option's.
    if (radioOptionInfo.OnSelect) radioOptionInfo.OnSelect();
}

void RadioGroupShapeOption::FadeTo(const QColor& text, const QColor& shape, bool animate)
{
    // One fade at a time: a fade left running would end on the colours it started for.
    _fade.Stop();
    // An inactive option takes its colours at once instead of starting a task.
    if (!animate || !IsActiveAndEnabled()) {
        if (Text) Text->SetColor(text);
        if (Image) Image->SetColor(shape);
        return;
    }
    _fade = StartTask(Fade(text, shape));
}

// The colours are taken by value because the task goes on over later frames, after the caller's
// references may have ended.
Task RadioGroupShapeOption::Fade(QColor text, QColor shape)
{
    // Starts from the colours now shown, so a fade that replaces a half-finished one continues
    // without a jump.
    const QColor fromText = Text ? Text->Color() : text;
    const QColor fromShape = Image ? Image->Color() : shape;
    double elapsed = 0;
    while (elapsed < _fadeDuration) {
        // With the duration of 0.1, 0.05 seconds elapsed gives t = 0.5, halfway between the
        // colours.
        const float t = std::clamp(float(elapsed / _fadeDuration), 0.0f, 1.0f);
        if (Text) Text->SetColor(Tween::Lerp(fromText, text, t));
        if (Image) Image->SetColor(Tween::Lerp(fromShape, shape, t));
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    // The loop ends without drawing t = 1, so the exact end colours are set here; a zero duration
    // comes straight to this point.
    if (Text) Text->SetColor(text);
    if (Image) Image->SetColor(shape);
}
