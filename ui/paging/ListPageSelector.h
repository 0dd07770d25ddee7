#pragma once
// The page bar under a paged table: a previous chevron, at most seven page buttons with "..."
// gaps, and a next chevron. A "..." opens the page-jump popup when one is set, else a grid of
// the pages it hides. The table owns TotalPages and listens to OnPageChange.
//
// The selector's widget holds, in its row layout: the page template (hidden), the previous
// chevron, the page buttons, the next chevron (kept last). A page button is a Button holding
// a background Image and a Label; a chevron is a Button whose first child is its Image.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/theme/ControlColors.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class PopupPageNavigation;

class ListPageSelector : public Behaviour {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    // A page button as the screen draws it (the template is one made by it); the default one
    // when unset.
    static QWidget* DefaultPageButton(QWidget* parent);
    static QWidget* DefaultChevron(QWidget* parent, bool next);

    Factory PageFactory;
    QPointer<QWidget> PageTemplate;
    QPointer<Button> PagePrevious;
    QPointer<Button> PageNext;
    int CurrentPage = 1;
    Event<> OnPageChange;
    QColor SelectedColor = ControlColors::PageSelected();
    QColor UnselectedColor = ControlColors::PageUnselected();
    QColor ChevronColorSelected = ControlColors::PageChevronSelected();
    QColor ChevronColorUnselected = ControlColors::PageChevronUnselected();
    QColor TextColorSelected = ControlColors::PageTextSelected();
    QColor TextColorUnselected = ControlColors::PageTextUnselected();
    int TotalPages = 0;
    std::vector<int> ellipsisPrevious;
    std::vector<int> ellipsisNext;
    QPointer<QWidget> EllipsisPanelBlocker;
    QPointer<QWidget> EllipsisPagesPanel;
    QPointer<QWidget> EllipsisPagesContent;  // its first child is the row template
    Factory EllipsisPagesRowTemplate;        // a row (with a horizontal layout)
    Factory EllipsisPagesPageTemplate;       // a page button of the grid
    int EllipsisPagesMaxColumns = 5;
    QPointer<PopupPageNavigation> PopupPageNavigationPopup;

    // Builds the default bar inside the selector's widget (template, chevrons, grid parts
    // under `overlay`) when the screen gave none.
    void BuildDefault(QWidget* overlay);

    void SetPage(int page);
    void NextPage() { SetPage(CurrentPage + 1); }
    void PreviousPage() { SetPage(CurrentPage - 1); }
    void CreatePages();
    QStringList GetPagination();
    void OpenEllipsisPage(bool isPreviousEllipsis, int pagePosition);
    void CreateEllipsisPageChooser(const std::vector<int>& pages, int ellipsisPosition);
    void ToggleEllipsisChooserOff();
    void OpenPopupPageNavigation();

    // The page buttons in use, in order (for tests and screens).
    std::vector<QWidget*> PageButtons() const;
    // The grid's rows in use and their buttons.
    std::vector<std::vector<Button*>> EllipsisRows() const;

protected:
    void Start() override;

private:
    std::vector<QWidget*> Children() const;
    void StylePage(QWidget* page, const QString& text, int position, bool current);
    static void SetChevron(Button* chevron, const QColor& color, bool interactable);
};
