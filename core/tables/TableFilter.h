#pragma once
// A member table's drop-down check-list for one filter: "ALL" first, then one entry per value.
// Ticks edit a working copy; applying writes the ticked keys into the table's Filters under
// FilterName and refetches. The clear link shows while the applied keys differ from the
// defaults. Sits on the panel widget; its entries are made from ItemTemplate (a label and a
// toggle) and pooled in Content.
#include "core/tables/Table.h"
#include "engine/core/Behaviour.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/ListContainer.h"

#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class Button;
class Image;
class Toggle;

class TableFilter : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> Content;
    ListContainer::RowFactory ItemTemplate;
    QPointer<::Table> Table;
    QPointer<Image> Arrow;
    QPointer<QWidget> Clear;
    QPointer<QWidget> Anchor;  // the header control the panel opens beside, optional
    QString FilterName;

    FilterContent filledFilters;
    std::optional<QStringList> defaultFilters;  // absent until the first fill
    QStringList appliedFilters;
    QStringList selectedFilters;  // the working copy
    QPointer<::Toggle> filterAllToggle;
    QPointer<Button> applyButton;

    void FillFilter(const FilterContent& filters, const QStringList& defaultContent, const QStringList& selected);
    void ToggleFilter(const QString& filter, bool toggle, bool isRecheckToggles);
    void RechecksToggles();
    void UpdateApplyButton();
    void ApplyFilters(bool fromCode);
    void ToggleFilterPanel(bool toggle);
    void SwitchToggleFilterPanel();
    void ResetSelectedFilters();
    void ClearFilter();
    void ClearAndFetch();
    void SelectNone() { SetSelected({}); }
    void CreateBlocker();

    bool IsOpen() const;
    bool IsFilled() const { return defaultFilters.has_value(); }
    Blocker* BlockerObject() const { return blocker; }
    QWidget* Entry(int index) const;  // entry i of the last fill ("ALL" is 0), or nullptr
    ::Toggle* EntryToggle(int index) const;
    int EntryCount() const { return int(filledFilters.size()); }

private:
    QWidget* Panel() const;
    void FitToEntries(QWidget* panel);
    void SetSelected(QStringList keys);
    void Select(const QString& key);
    void Unselect(const QString& key);
    QPointer<Blocker> blocker;
    std::unique_ptr<ListContainer> _entries;
    QSet<QString> _selectedSet;  // selectedFilters, for constant-time tests
};
