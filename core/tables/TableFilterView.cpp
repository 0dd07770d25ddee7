/*
 * Builds the filter panel on its own canvas layer, attaches a TableFilter to it and wires buttons,
 * keys and entry factory to that component. The component does the filtering work; the code here
 * only connects it. One key handler serves the panel and each entry's check box, and it turns keys
 * into calls on the filter. The panel is returned closed and without entries, which appear once
 * the filter is filled.
 */
#include "core/tables/TableFilterView.h"

#include "core/tables/TableFilter.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Builder.h"

#include <QKeyEvent>

#include <algorithm>

namespace {
constexpr int kPanelSortOrder = 40;

// Return applies, Escape closes, the arrows move between the entries; Space stays with the
// toggle that has the focus.
class FilterKeys : public QObject {
public:
    FilterKeys(TableFilter* filter, QObject* parent) : QObject(parent), _filter(filter) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter pointer empties itself when the filter is destroyed; from then on keys pass
        // through untouched.
        if (event->type() != QEvent::KeyPress || !_filter) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return obeys the same condition as the apply button. It is swallowed even when
            // nothing can be applied, so the focused box does not react to it.
            if (_filter->applyButton && _filter->applyButton->IsInteractable()) _filter->ApplyFilters(false);
            return true;
        }
        if (key == Qt::Key_Escape) {
            _filter->ToggleFilterPanel(false);
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            Move(key == Qt::Key_Down ? 1 : -1);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Move(int step)
    {
        const int count = _filter->EntryCount();
        if (count == 0) return;
        int at = -1;
        for (int i = 0; i < count; ++i)
            if (_filter->EntryToggle(i) && _filter->EntryToggle(i)->hasFocus()) at = i;
        // With four entries, Down on the last gives clamp(4, 0, 3) = 3 and Up on the first gives
        // 0, so the focus stops at the ends. Without a focused entry, either arrow goes to the
        // first.
        const int next = at < 0 ? 0 : std::clamp(at + step, 0, count - 1);
        if (::Toggle* toggle = _filter->EntryToggle(next)) toggle->setFocus(Qt::TabFocusReason);
    }
    QPointer<TableFilter> _filter;
};
}

TableFilter* TableFilterView::Create(Canvas* root, Table* table, const QString& filterName, QWidget* anchor,
                                     Image* arrow)
{
    using namespace Builder;
    TableFilterView v;
    // A layer of its own over the screen (it lets the pointer through beside the card), so the
    // click-catcher can sit just below it.
    auto* layer = new Canvas(root, kPanelSortOrder);
    layer->setObjectName(QStringLiteral("TableFilter ") + filterName);
    v.panel = Card(SurfaceStyles::Menu(),
                   {
                       Scroll{Column{}.Bind(v.content)},
                       Row{PushButton(QStringLiteral("Clear"), ButtonStyles::Ghost()).Bind(v.clear), Spacer(),
                           PushButton(QStringLiteral("APPLY"), ButtonStyles::Primary()).Bind(v.apply)}
                           .Spacing(Space::S),
                   })
                  .Margins(Insets::Chip)
                  .Spacing(Space::S)
                  .FixedWidth(Sizes::FilterPanelWidth)
                  .Make(layer);
    v.panel->adjustSize();

    auto* filter = Engine::AddComponent<TableFilter>(v.panel);
    auto* keys = new FilterKeys(filter, v.panel);
    // Catches keys that a child, such as one of the two buttons, leaves unhandled and Qt passes up
    // to the panel.
    v.panel->installEventFilter(keys);
    // Content and ItemTemplate have to be set before the first FillFilter, which makes no entries
    // without them and builds its pool from them just once.
    filter->Content = v.content;
    filter->ItemTemplate = [keys](QWidget* parent) -> QWidget* {
        QPointer<::Toggle> toggle;
        QWidget* entry = Row{CheckBox(QString()).Bind(toggle), Text({}, TextStyles::Body()).Stretch(1)}
                             .Spacing(Space::S)
                             .Margins(Insets::ListRow)
                             .Make(parent);
        // Return on a ticked entry applies instead of ticking.
        if (toggle) toggle->installEventFilter(keys);
        return entry;
    };
    filter->Table = table;
    filter->FilterName = filterName;
    filter->Arrow = arrow;
    filter->Anchor = anchor;
    filter->Clear = v.clear;
    // Set here because FillFilter would otherwise take the first Button it finds in the panel, and
    // this panel holds two.
    filter->applyButton = v.apply;
    v.clear->onClick.AddListener(filter, [filter] { filter->ClearAndFetch(); });
    v.apply->onClick.AddListener(filter, [filter] { filter->ApplyFilters(false); });
    // Nothing has been applied yet; ApplyFilters shows the link once the applied keys differ from
    // the defaults.
    v.clear->hide();
    Engine::SetActive(v.panel, false);
    return filter;
}
