#pragma once
// A trail of titles separated by dividers; the last title, the current place, in its own
// colour. The container's row holds the title and divider templates first (hidden), then
// title 0, divider 0, title 1, ...
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <functional>

class Breadcrumb : public Behaviour {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    // Copies of the templates as the screen draws them (the templates are ones made by them).
    Factory TitleFactory;
    Factory DividerFactory;
    QPointer<QWidget> TemplateTitle;  // holds a Label
    QPointer<QWidget> TemplateDivider;
    QStringList Titles;
    QColor CurrentBreadcrumbColor;

    void RedrawTitles(const QStringList& titles);

private:
    QWidget* Child(int index, const Factory& make);
};
