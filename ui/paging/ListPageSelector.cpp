/*
 * Draws a page bar from TotalPages and CurrentPage and turns clicks into page changes. SetPage()
 * clamps the page, has CreatePages() redraw the bar and then raises OnPageChange; CreatePages()
 * called directly redraws without the event. GetPagination() picks the button texts and, as a side
 * effect, fills the two lists of pages behind the "..." gaps, which the grid chooser reads later.
 * Buttons are found by their place in the row layout, so the order template, previous chevron,
 * pages, next chevron must hold. BuildDefault() has to run before Start() for the chevrons it
 * makes to be connected.
 */
#include "ui/paging/ListPageSelector.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/LayoutUtility.h"
#include "ui/layout/LayoutHelper.h"
#include "ui/popups/PopupPageNavigation.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
const QString Ellipsis = QStringLiteral("...");

// The first direct Label child is taken as the page text, so a custom page button must not nest
// its label deeper, or StylePage() will not fill it.
Label* LabelOf(QWidget* page)
{
    return page ? page->findChild<Label*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
Image* BackgroundOf(QWidget* page)
{
    return page ? page->findChild<Image*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QBoxLayout* RowOf(QWidget* w) { return w ? qobject_cast<QBoxLayout*>(w->layout()) : nullptr; }

}

QWidget* ListPageSelector::DefaultPageButton(QWidget* parent)
{
    auto* button = new Button(QString(), parent);
    button->SetStyle(ButtonStyles::Ghost());
    button->setFixedSize(36, 36);
    auto* background = new Image(button);
    background->setGeometry(0, 0, 36, 36);
    background->SetCornerRadius(8);
    // The image covers the whole button, so the mouse has to pass through it for the button to be
    // clicked.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* label = Label::Create(QString(), button, 14, Palette::Text(), true);
    label->SetAlignment(Qt::AlignCenter);
    label->setGeometry(0, 0, 36, 36);
    return button;
}

QWidget* ListPageSelector::DefaultChevron(QWidget* parent, bool next)
{
    auto* button = new Button(QString(), parent);
    button->SetStyle(ButtonStyles::Ghost());
    button->setFixedSize(28, 36);
    auto* image = new Image(button);
    image->SetSvg(UiIcons::Path(next ? QStringLiteral("chevron-right") : QStringLiteral("chevron-left")));
    image->SetPreserveAspect(true);
    image->setGeometry(4, 8, 20, 20);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

void ListPageSelector::BuildDefault(QWidget* overlay)
{
    auto* own = qobject_cast<QWidget*>(Host());
    if (!own) return;
    auto* row = RowOf(own);
    if (!row) {
        row = new QHBoxLayout(own);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
    }
    // Parts the screen has set are kept and not added to the row here; the others are added in the
    // order Children() relies on: template, previous, next.
    if (!PageTemplate) {
        PageTemplate = PageFactory ? PageFactory(own) : DefaultPageButton(own);
        row->addWidget(PageTemplate);
    }
    if (!PagePrevious) {
        PagePrevious = static_cast<Button*>(DefaultChevron(own, false));
        row->addWidget(PagePrevious);
    }
    if (!PageNext) {
        PageNext = static_cast<Button*>(DefaultChevron(own, true));
        row->addWidget(PageNext);
    }
    if (overlay && !EllipsisPagesPanel) {
        // The blocker covers the overlay beneath the panel, so a click outside the grid closes it.
        auto* blocker = new Button(QString(), overlay);
        blocker->SetStyle(ButtonStyles::Ghost());
        blocker->setObjectName("EllipsisBlocker");
        blocker->setGeometry(overlay->rect());
        blocker->hide();
        EllipsisPanelBlocker = blocker;
        blocker->onClick.AddListener(this, [this] { ToggleEllipsisChooserOff(); });
        auto* panel = new Image(overlay);
        panel->SetColor(Palette::Surface());
        panel->SetCornerRadius(10);
        panel->SetBorder(Palette::Border(), 1);
        auto* panelColumn = new QVBoxLayout(panel);
        panelColumn->setContentsMargins(8, 8, 8, 8);
        panelColumn->setSizeConstraint(QLayout::SetFixedSize);
        auto* content = new QWidget(panel);
        auto* contentColumn = new QVBoxLayout(content);
        contentColumn->setContentsMargins(0, 0, 0, 0);
        contentColumn->setSpacing(6);
        // This empty row has to be the content's first child: the chooser and EllipsisRows() both
        // treat that one as the template and skip it.
        auto* rowTemplate = new QWidget(content);
        new QHBoxLayout(rowTemplate);
        contentColumn->addWidget(rowTemplate);
        panelColumn->addWidget(content);
        Engine::AddComponent<LayoutHelper>(panel);
        panel->hide();
        EllipsisPagesPanel = panel;
        EllipsisPagesContent = content;
    }
}

void ListPageSelector::Start()
{
    // Hidden but kept: the grid's placement reads its width.
    if (PageTemplate) Engine::SetActive(PageTemplate, false);
    if (PagePrevious) PagePrevious->onClick.AddListener(this, [this] { PreviousPage(); });
    if (PageNext) PageNext->onClick.AddListener(this, [this] { NextPage(); });
}

// Spacers and nested layouts in the row have no widget and are skipped, so indices into the result
// count widgets, not layout items.
std::vector<QWidget*> ListPageSelector::Children() const
{
    std::vector<QWidget*> out;
    auto* own = qobject_cast<QWidget*>(Host());
    QBoxLayout* row = RowOf(own);
    if (!row) return out;
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* w = row->itemAt(i)->widget()) out.push_back(w);
    return out;
}

// Up to seven pages are listed in full. Above that there are seven entries: the first page, a gap
// or 2, three pages, a gap or the last but one, and the last page. Page 5 of 10 gives 1 ... 4 5 6
// ... 10, with 2 and 3 in ellipsisPrevious and 7 to 9 in ellipsisNext.
QStringList ListPageSelector::GetPagination()
{
    const int T = TotalPages;
    const int C = CurrentPage;
    if (T < 2) return {QStringLiteral("1")};
    ellipsisPrevious.clear();
    ellipsisNext.clear();
    QStringList texts;
    if (T <= 7) {
        for (int p = 1; p <= T; ++p) texts << QString::number(p);
        return texts;
    }
    texts << QStringLiteral("1");
    if (C >= 5) {
        texts << Ellipsis;
        for (int p = 2; p <= C - 2; ++p) ellipsisPrevious.push_back(p);
    } else {
        texts << QStringLiteral("2");
    }
    // Near an end the window of three is pinned so that it does not repeat the fixed buttons: page
    // 1 of 10 gives c = 3 and 3 4 5 after 1 2; page 10 gives c = 8 and 6 7 8 before 9 10.
    const int c = std::clamp(C, 3, T - 2);
    int first = c - 1;
    if (c == 3) first = 3;
    else if (c == T - 2) first = T - 4;
    for (int p = first; p < first + 3; ++p) texts << QString::number(p);
    if (C < T - 3) {
        texts << Ellipsis;
        for (int p = first + 3; p <= T - 1; ++p) ellipsisNext.push_back(p);
    } else {
        texts << QString::number(T - 1);
    }
    texts << QString::number(T);
    return texts;
}

void ListPageSelector::SetPage(int page)
{
    // No pages still shows page 1.
    CurrentPage = std::max(1, std::min(page, TotalPages));
    // The bar is redrawn first, so listeners of OnPageChange find it up to date. The event is
    // raised even if the page is unchanged.
    CreatePages();
    OnPageChange.Invoke();
}

void ListPageSelector::SetChevron(Button* chevron, const QColor& color, bool interactable)
{
    if (!chevron) return;
    if (auto* image = chevron->findChild<Image*>(QString(), Qt::FindDirectChildrenOnly)) image->SetColor(color);
    chevron->SetInteractable(interactable);
}

void ListPageSelector::CreatePages()
{
    if (CurrentPage < 1) CurrentPage = 1;
    // Covers a TotalPages that shrank since the last draw; the page then changes without
    // OnPageChange.
    if (TotalPages > 0 && CurrentPage > TotalPages) CurrentPage = TotalPages;
    const QStringList texts = GetPagination();
    auto* own = qobject_cast<QWidget*>(Host());
    QBoxLayout* row = RowOf(own);
    if (!row) return;
    std::vector<QWidget*> children = Children();
    // The row needs the template, both chevrons and one button per text, hence the 3: seven texts
    // need ten widgets. Buttons are added here but not deleted, and later draws reuse them.
    while (int(children.size()) < texts.size() + 3) {
        QWidget* copy = PageFactory ? PageFactory(own) : DefaultPageButton(own);
        // Inserted before the next chevron, which stays last.
        row->insertWidget(std::max(0, row->count() - 1), copy);
        children = Children();
    }
    for (int k = 0; k < texts.size(); ++k) {
        QWidget* page = children[std::size_t(k + 2)];
        StylePage(page, texts[k], k, texts[k] == QString::number(CurrentPage));
        Engine::SetActive(page, true);
    }
    // Surplus buttons from a longer list are hidden; the bound i + 1 spares the next chevron.
    for (std::size_t i = std::size_t(texts.size()) + 2; i + 1 < children.size(); ++i)
        Engine::SetActive(children[i], false);
    // With TotalPages at 0 or 1 both chevrons are off.
    SetChevron(PagePrevious, CurrentPage < 2 ? ChevronColorUnselected : ChevronColorSelected, CurrentPage > 1);
    // The next chevron takes the end colour on the last page, as the previous one on the first.
    SetChevron(PageNext, CurrentPage >= TotalPages ? ChevronColorUnselected : ChevronColorSelected,
               CurrentPage < TotalPages);
}

void ListPageSelector::StylePage(QWidget* page, const QString& text, int position, bool current)
{
    if (Image* background = BackgroundOf(page)) background->SetColor(current ? SelectedColor : UnselectedColor);
    if (Label* label = LabelOf(page)) {
        label->SetColor(current ? TextColorSelected : TextColorUnselected);
        label->SetText(text);
    }
    auto* button = qobject_cast<Button*>(page);
    if (!button) return;
    // The button is reused between draws, so the listener of its former page has to go, or one
    // click would set two pages.
    button->onClick.RemoveAllListeners();
    bool whole = false;
    const int n = text.toInt(&whole);
    if (whole) {
        button->onClick.AddListener(this, [this, n] { SetPage(n); });
    } else if (text == Ellipsis && PopupPageNavigationPopup) {
        button->onClick.AddListener(this, [this] { OpenPopupPageNavigation(); });
    } else {
        // A "..." at index 1 hides earlier pages, the one further on hides later pages. position +
        // 2 is the button's index in Children(), past the template and the previous chevron.
        button->onClick.AddListener(this, [this, position] { OpenEllipsisPage(position == 1, position + 2); });
    }
}

void ListPageSelector::OpenPopupPageNavigation()
{
    if (!PopupPageNavigationPopup) return;
    PopupPageNavigationPopup->ShowPopup(1, TotalPages, CurrentPage,
                                        WhileAlive(this, [this](int page) { SetPage(page); }));
}

void ListPageSelector::OpenEllipsisPage(bool isPreviousEllipsis, int pagePosition)
{
    CreateEllipsisPageChooser(isPreviousEllipsis ? ellipsisPrevious : ellipsisNext, pagePosition);
}

void ListPageSelector::CreateEllipsisPageChooser(const std::vector<int>& pages, int ellipsisPosition)
{
    if (!EllipsisPagesPanel || !EllipsisPagesContent) return;
    const std::vector<int> chosen = pages;  // the list may be ours, rebuilt by a later SetPage
    Engine::SetActive(EllipsisPagesPanel, false);
    const QList<QWidget*> rows = EllipsisPagesContent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget* rowTemplate = rows.isEmpty() ? nullptr : rows.first();
    if (rowTemplate) Engine::SetActive(rowTemplate, false);
    // Row 0 is the template and stays; the rows of the last opening are removed.
    for (int i = 1; i < rows.size(); ++i) {
        Engine::SetActive(rows[i], false);  // hidden now, gone at the end of the frame
        Engine::Destroy(rows[i]);
    }
    auto* contentColumn = qobject_cast<QBoxLayout*>(EllipsisPagesContent->layout());
    const int columns = std::max(1, EllipsisPagesMaxColumns);
    // Rounds up: 12 pages in 5 columns give (12 + 4) / 5 = 3 rows, the last with 2 buttons.
    // columns is at least 1, so this cannot divide by zero.
    const int rowCount = (int(chosen.size()) + columns - 1) / columns;
    for (int r = 0; r < rowCount; ++r) {
        QWidget* rowWidget = EllipsisPagesRowTemplate ? EllipsisPagesRowTemplate(EllipsisPagesContent) : nullptr;
        if (!rowWidget) {
            rowWidget = new QWidget(EllipsisPagesContent);
            new QHBoxLayout(rowWidget);
        }
        rowWidget->setObjectName("EllipsisRow");
        if (auto* line = qobject_cast<QBoxLayout*>(rowWidget->layout())) {
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(6);
            line->setAlignment(Qt::AlignLeft);
        }
        if (contentColumn) contentColumn->addWidget(rowWidget);
        for (int c = 0; c < columns; ++c) {
            const std::size_t i = std::size_t(r * columns + c);
            if (i >= chosen.size()) break;
            const int page = chosen[i];
            QWidget* made =
                EllipsisPagesPageTemplate ? EllipsisPagesPageTemplate(rowWidget) : DefaultPageButton(rowWidget);
            if (Image* background = BackgroundOf(made)) background->SetColor(UnselectedColor);
            if (Label* label = LabelOf(made)) {
                label->SetText(QString::number(page));
                label->SetColor(TextColorUnselected);
            }
            if (auto* line = rowWidget->layout()) line->addWidget(made);
            if (auto* button = qobject_cast<Button*>(made))
                button->onClick.AddListener(this, [this, page] {
                    SetPage(page);
                    ToggleEllipsisChooserOff();
                });
        }
        Engine::SetActive(rowWidget, true);
    }
    Engine::SetActive(EllipsisPagesContent, true);
    LayoutUtility::ForceRebuildLayoutImmediate(EllipsisPagesContent);

    // Over the "..." that opened it: the selector's place, moved right by whole buttons.
    auto* own = qobject_cast<QWidget*>(Host());
    QWidget* panelParent = EllipsisPagesPanel->parentWidget();
    // The panel is still hidden, so its layout is run by hand; the move below needs its final
    // height.
    if (QLayout* panelLayout = EllipsisPagesPanel->layout()) panelLayout->activate();
    EllipsisPagesPanel->adjustSize();
    if (own && panelParent) {
        const double w = PageTemplate ? PageTemplate->width() : 0;
        const double s = RowOf(own) ? RowOf(own)->spacing() : 0;
        // With 36 px buttons and 6 px spacing, the "..." at index 1 passes 3, so dx = 36 * 2.5 + 6
        // * 2 = 102.
        const double dx = w * (ellipsisPosition - 0.5) + s * (ellipsisPosition - 1);
        // The selector and the panel may sit in different branches, so the point goes through the
        // selector's window; mapFrom() needs that window to be an ancestor of the panel's parent.
        const QPoint origin = own->mapTo(own->window(), QPoint(0, 0));
        const QPoint at = panelParent->mapFrom(own->window(), origin) + QPoint(int(std::lround(dx)), 0);
        // Opening upwards, clear of the bar.
        EllipsisPagesPanel->move(at.x(), at.y() - EllipsisPagesPanel->height() - 6);
    }
    Engine::SetActive(EllipsisPagesPanel, true);
    EllipsisPagesPanel->raise();
    if (auto* helper = Engine::GetComponent<LayoutHelper>(EllipsisPagesPanel)) helper->RefreshLayoutBoth();
    if (EllipsisPanelBlocker) Engine::SetActive(EllipsisPanelBlocker, true);
    // The blocker has just been shown, so the panel is raised once more to stay above it; under
    // the blocker its page buttons would get no clicks.
    EllipsisPagesPanel->raise();
}

void ListPageSelector::ToggleEllipsisChooserOff()
{
    if (EllipsisPanelBlocker) Engine::SetActive(EllipsisPanelBlocker, false);
    if (EllipsisPagesPanel) Engine::SetActive(EllipsisPagesPanel, false);
}

std::vector<QWidget*> ListPageSelector::PageButtons() const
{
    std::vector<QWidget*> out;
    const std::vector<QWidget*> children = Children();
    for (std::size_t i = 2; i + 1 < children.size(); ++i)
        if (Engine::ActiveSelf(children[i])) out.push_back(children[i]);
    return out;
}

std::vector<std::vector<Button*>> ListPageSelector::EllipsisRows() const
{
    std::vector<std::vector<Button*>> out;
    if (!EllipsisPagesContent) return out;
    const QList<QWidget*> rows = EllipsisPagesContent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 1; i < rows.size(); ++i) {
        // Rows replaced by a newer opening remain children until they are destroyed, but they are
        // inactive and so left out.
        if (!Engine::ActiveSelf(rows[i])) continue;
        out.push_back({});
        for (Button* b : rows[i]->findChildren<Button*>(QString(), Qt::FindDirectChildrenOnly)) out.back().push_back(b);
    }
    return out;
}
