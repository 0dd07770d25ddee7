/*
 * Create builds a panel of check boxes from the column list and pairs each box with a header cell
 * for TableColumnFilter, which does the switching. Row cells are not known to that filter: an
 * event filter on each header copies the header's visibility to them. The panel is placed each
 * time its button opens it, and a second event filter gives it its keys. Headers, columns and row
 * cells must share one index order.
 */
#include "admin/members/MembersColumnChooser.h"

#include "core/tables/TableColumnFilter.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/builder/Builder.h"
#include "ui/dropdowns/PanelBlocker.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {
constexpr int kPanelSortOrder = 40;  // with the filter panels

// The header cell is the column the chooser shows and hides; its row cells follow it.
class CellsFollowHeader : public QObject {
public:
    // The cells are held weakly and the header is the parent, so the follower lives as long as its
    // header and a deleted cell is skipped.
    CellsFollowHeader(std::vector<QPointer<QWidget>> cells, QObject* parent) : QObject(parent), _cells(std::move(cells)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // These two events tell of the header itself being shown or hidden within its parent.
        // Plain Show and Hide also arrive when a whole section goes behind its tab, and would then
        // change the cells although no column was switched.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            const bool shown = event->type() == QEvent::ShowToParent;
            for (const QPointer<QWidget>& cell : _cells)
                if (cell) cell->setVisible(shown);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QPointer<QWidget>> _cells;
};

// Return applies, Escape closes without applying.
class ChooserKeys : public QObject {
public:
    ChooserKeys(TableColumnFilter* chooser, QObject* parent) : QObject(parent), _chooser(chooser) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The chooser is held weakly; once it is gone, keys take their normal way.
        if (event->type() != QEvent::KeyPress || !_chooser) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            _chooser->ApplyFilters();
            // The key is consumed, so it does not rise further to the widgets around the panel.
            return true;
        }
        if (key == Qt::Key_Escape) {
            _chooser->ToggleFilterPanel(false);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<TableColumnFilter> _chooser;
};

// The row buttons' column has an empty title, and the name column is recognised by its sort key,
// so changing its caption does not make it removable. "#" has a title and is listed.
bool Listed(const MemberColumn& column)
{
    return !column.title.isEmpty() && column.sortKey != QStringLiteral("FirstName");
}

// Under (or over) the control, right edges aligned, kept inside the layer.
void Place(QWidget* panel, const QWidget* anchor)
{
    // PlaceBeside sets the position first and the shift then aligns the right edges. For a panel
    // put at x 500, 240 wide, with a control 40 wide, x becomes 300; put at x 100 it would be -100
    // and is held at 0.
    PanelPlacement::PlaceBeside(panel, anchor, PanelPlacement::OpensDownward(anchor), Space::XS);
    const int x = std::max(0, panel->x() + anchor->width() - panel->width());
    panel->move(x, panel->y());
}
}

TableColumnFilter* MembersColumnChooser::Create(Canvas* root, Table* table, const MembersSectionView& section,
                                                const std::vector<MemberColumn>& columns,
                                                const MembersRows::ColumnCells& cells)
{
    using namespace Builder;
    auto* layer = new Canvas(root, kPanelSortOrder);
    layer->setObjectName(QStringLiteral("MembersColumnChooser"));

    // Maps a switch to its column. For the users' columns it holds 0, 2, 3 and so on to 9, so
    // switch 1 belongs to column 2, Group.
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < columns.size() && i < section.headers.size(); ++i)
        if (Listed(columns[i])) listed.push_back(i);
    // Sized once before the loop, because Bind takes references to the elements and a growing
    // vector would move them.
    std::vector<QPointer<::Toggle>> toggles(listed.size());
    QPointer<Button> apply;
    std::vector<Item> entries{Row{Text(QStringLiteral("Shown columns"), TextStyles::CaptionStrong())}.Margins(Insets::ListRow)};
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const QString& title = columns[listed[k]].title;
        // The object name keeps the raw title, "Column_#", even where the visible text is replaced
        // by "Number".
        entries.push_back(Row{CheckBox(QString()).Name(QStringLiteral("Column_") + title).Bind(toggles[k]),
                              Text(title == QStringLiteral("#") ? QStringLiteral("Number") : title, TextStyles::Body())
                                  .Stretch(1)}
                              .Spacing(Space::S)
                              .Margins(Insets::ListRow));
    }
    entries.push_back(Row{Spacer(), PushButton(QStringLiteral("APPLY"), ButtonStyles::Primary())
                                        .Name(QStringLiteral("ColumnsApply"))
                                        .Bind(apply)}
                          .Spacing(Space::S));
    QWidget* panel = Card(SurfaceStyles::Menu(), entries)
                         .Margins(Insets::Chip)
                         .Spacing(Space::XXS)
                         .FixedWidth(Sizes::FilterPanelWidth)
                         .Name(QStringLiteral("MembersColumnsPanel"))
                         .Make(layer);
    // The panel needs its final width before Place, which subtracts it.
    panel->adjustSize();

    auto* chooser = Engine::AddComponent<TableColumnFilter>(panel);
    chooser->Table = table;
    chooser->Arrow = section.columnsArrow;
    for (std::size_t k = 0; k < listed.size(); ++k) {
        QWidget* header = section.headers[listed[k]].cell;
        // A column without a header cell or a built box is left out of the chooser, so its column
        // stays as it is.
        if (!header || !toggles[k]) continue;
        // Set silently, so that building the panel does not count as a change made by the user.
        toggles[k]->SetIsOnWithoutNotify(true);  // every column shows at first
        // Columns beyond the end of cells still get a switch, but it moves the header alone.
        if (listed[k] < cells.size()) header->installEventFilter(new CellsFollowHeader(cells[listed[k]], header));
        chooser->TableColumns.push_back(TableColumnSwitch{toggles[k], header});
    }
    // Keys that the boxes and the button leave unhandled rise to the panel and are caught there.
    panel->installEventFilter(new ChooserKeys(chooser, panel));
    apply->onClick.AddListener(chooser, [chooser] { chooser->ApplyFilters(); });
    QPointer<QWidget> anchor = section.columnsButton.data();
    if (anchor)
        section.columnsButton->onClick.AddListener(chooser, [chooser, panel, anchor] {
            // Placed just before opening, since the control may have moved with the window since
            // the last time; closing needs no placing.
            if (!chooser->IsOpen() && anchor) Place(panel, anchor);
            chooser->SwitchToggleFilterPanel();
        });
    Engine::SetActive(panel, false);
    return chooser;
}
