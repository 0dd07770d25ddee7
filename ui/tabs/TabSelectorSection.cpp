/*
 * Styles a tab's header together with its page. Showing and hiding a tab both end in Style, which
 * takes the page from TabPages and the header by its position among the host's child widgets, so
 * both lists must keep the same order. DisableTab works on the headers alone.
 */
#include "ui/tabs/TabSelectorSection.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace {
// A null parent gives null, so lookups can be chained: without "Graphics" the label and icon
// searches simply find nothing.
QWidget* Child(const QWidget* parent, const QString& name)
{
    return parent ? parent->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

QList<QWidget*> Headers(const QObject* host)
{
    // Children that are not widgets, such as layouts, are left out of the count. Qt reorders
    // children when a widget is raised or lowered, which would shift the tab numbers.
    QList<QWidget*> headers;
    if (!host) return headers;
    for (QObject* c : host->children())
        if (auto* w = qobject_cast<QWidget*>(c)) headers << w;
    return headers;
}
}

QWidget* TabSelectorSection::Header(int tabID) const
{
    const QList<QWidget*> headers = Headers(Host());
    return tabID >= 0 && tabID < headers.size() ? headers[tabID] : nullptr;
}

void TabSelectorSection::Style(int tabID, bool selected)
{
    // A header without an entry in TabPages is left as it is; an entry whose page is gone still
    // gets its header styled.
    if (tabID < 0 || tabID >= int(TabPages.size())) return;
    // Page tabID of the list, whatever page the caller passed.
    if (TabPages[tabID]) Engine::SetActive(TabPages[tabID], selected);
    QWidget* header = Header(tabID);
    if (!header) return;
    if (auto* background = qobject_cast<Image*>(header))
        background->SetColor(selected ? SelectedPanelColor : HiddenPanelColor);
    if (QWidget* shadow = Child(header, QStringLiteral("Shadow"))) Engine::SetActive(shadow, !selected);
    QWidget* graphics = Child(header, QStringLiteral("Graphics"));
    QWidget* label = Child(graphics, QStringLiteral("Label"));
    QWidget* icon = Child(graphics, QStringLiteral("Image"));
    if (!icon) icon = Child(label, QStringLiteral("Image"));
    const QColor color = selected ? SelectedLabelColor : HiddenLabelColor;
    if (auto* text = qobject_cast<Label*>(label)) text->SetColor(color);
    if (auto* image = qobject_cast<Image*>(icon)) image->SetColor(color);
}

void TabSelectorSection::HideTab(QWidget*, int tabID)
{
    if (TabPages.empty()) return;
    Style(tabID, false);
}

void TabSelectorSection::ShowTab(QWidget*, int tabID)
{
    // Style would return by itself, but the popup refresh would still run.
    if (TabPages.empty()) return;
    Style(tabID, true);
    if (PopupScrollScaler) PopupScrollScaler->RefreshPopupScrollSize(false, -1, 1);
}

void TabSelectorSection::DisableTab(int tabID)
{
    QWidget* header = Header(tabID);
    if (!header) return;
    Engine::SetActive(header, false);
    // The last header's rounded background passes to the one before it.
    const QList<QWidget*> headers = Headers(Host());
    // With three headers, disabling tab 2 gives 3 == 2 + 1, so header 1 takes its sprite;
    // disabling tab 1 changes no sprite, and tab 0 has no header before it.
    if (headers.size() == tabID + 1 && tabID > 0) {
        auto* last = qobject_cast<Image*>(header);
        auto* before = qobject_cast<Image*>(headers[tabID - 1]);
        if (last && before) before->CopySpriteFrom(*last);
    }
}
