#include "ui/toggles/RadioGroupShapeOption.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Tween.h"
#include "ui/theme/TextStyles.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QHBoxLayout>
#include <algorithm>

RadioGroupShapeOption* RadioGroupShapeOption::CreateDefault(QWidget* parent)
{
    auto* area = new ::Button(QString(), parent);
    area->SetStyle(ButtonStyles::Ghost());
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(10, 4, 12, 4);
    row->setSpacing(8);
    auto* shape = new ::Image(area);
    shape->setFixedSize(16, 16);
    shape->SetCornerRadius(8);
    shape->SetRaycastTarget(false);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* label = Label::Create(QString(), area, TextStyles::Body().pixelSize, TextStyles::Body().color);
    row->addWidget(shape);
    row->addWidget(label, 1);
    area->setMinimumHeight(32);
    auto* option = Engine::AddComponent<RadioGroupShapeOption>(area);
    option->Button = area;
    option->Image = shape;
    option->Text = label;
    option->Unselect(false);  // the template's look is the unselected one
    return option;
}

void RadioGroupShapeOption::Init(RadioOptionInfo& record)
{
    if (record.Value.trimmed().isEmpty()) record.Value = record.Title;
    radioOptionInfo = record;
    if (Text) Text->SetText(record.Title);
    if (_tooltip) _tooltip->Text = record.Description;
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
    UnselectPreviousOptionSiblings();
    IsOn = true;
    FadeTo(_colorTextSelected, _colorShapeSelected, !isSkipAnimation);
    if (radioOptionInfo.OnSelect) radioOptionInfo.OnSelect();
}

void RadioGroupShapeOption::FadeTo(const QColor& text, const QColor& shape, bool animate)
{
    // One fade at a time: a fade left running would end on the colours it started for.
    _fade.Stop();
    if (!animate || !IsActiveAndEnabled()) {
        if (Text) Text->SetColor(text);
        if (Image) Image->SetColor(shape);
        return;
    }
    _fade = StartTask(Fade(text, shape));
}

Task RadioGroupShapeOption::Fade(QColor text, QColor shape)
{
    const QColor fromText = Text ? Text->Color() : text;
    const QColor fromShape = Image ? Image->Color() : shape;
    double elapsed = 0;
    while (elapsed < _fadeDuration) {
        const float t = std::clamp(float(elapsed / _fadeDuration), 0.0f, 1.0f);
        if (Text) Text->SetColor(Tween::Lerp(fromText, text, t));
        if (Image) Image->SetColor(Tween::Lerp(fromShape, shape, t));
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    if (Text) Text->SetColor(text);
    if (Image) Image->SetColor(shape);
}
