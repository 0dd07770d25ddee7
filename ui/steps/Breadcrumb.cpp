/*
 * Draws a trail of titles with dividers in the host's layout, reusing widgets from earlier draws
 * and making more through the factories when the row is too short.
 */
#include "ui/steps/Breadcrumb.h"

#include "engine/core/EngineObject.h"

#include <QLayout>

namespace {
Label* LabelIn(QWidget* w)
{
    if (auto* l = qobject_cast<Label*>(w)) return l;
    return w ? w->findChild<Label*>() : nullptr;
}
}

QWidget* Breadcrumb::Child(int index, const Factory& make)
{
    auto* own = qobject_cast<QWidget*>(Host());
    QLayout* row = own ? own->layout() : nullptr;
    if (!row) return nullptr;
    if (index < row->count())
        if (QWidget* w = row->itemAt(index)->widget()) return w;
    QWidget* made = make ? make(own) : nullptr;
    if (made) row->addWidget(made);
    return made;
}

void Breadcrumb::RedrawTitles(const QStringList& titles)
{
    Titles = titles;
    auto* own = qobject_cast<QWidget*>(Host());
    if (!TemplateTitle || !TemplateDivider || !own || !own->layout()) return;
    QLayout* row = own->layout();
    // Hides the whole row first, so leftovers of a longer trail do not stay visible.
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* w = row->itemAt(i)->widget()) Engine::SetActive(w, false);
    Label* templateLabel = LabelIn(TemplateTitle);
    const QColor normal = templateLabel ? templateLabel->Color() : CurrentBreadcrumbColor;
    for (int j = 0; j < Titles.size(); ++j) {
        // Slots 0 and 1 are skipped; title j sits at 2 + 2j with its divider after it, so three
        // titles use 2, 4 and 6 and their dividers 3 and 5. New widgets go to the end of the row,
        // so slots must be filled in this rising order.
        QWidget* title = Child(2 + 2 * j, TitleFactory);
        if (Label* label = LabelIn(title)) {
            label->SetText(Titles[j]);
            label->SetColor(j == Titles.size() - 1 ? CurrentBreadcrumbColor : normal);
        }
        if (title) Engine::SetActive(title, true);
        if (j == Titles.size() - 1) break;
        if (QWidget* divider = Child(3 + 2 * j, DividerFactory)) Engine::SetActive(divider, true);
    }
}
