#pragma once
// A list of rows, each row a small view struct bound while the row builds. The screen's view
// holds the rows; a List item in the tree makes the container; the controller fills it, and
// rows are made once and reused in order from one fill to the next (ListContainer):
//
//   struct NameRow { QPointer<Label> name, when; };
//   struct HistoryView { ListRows<NameRow> rows; };
//   List<NameRow>(view.rows, [](NameRow& row) {
//       return Row{Text({}, TextStyles::Body()).Bind(row.name), Spacer(),
//                  Text({}, TextStyles::Caption()).Bind(row.when)};
//   }).Spacing(Space::S),
//   ...
//   view.rows.Fill(sessions, [](NameRow& row, const Session& s) { row.name->SetText(s.name); });
//
// A fill of n rows costs time linear in n; only rows not made before are built.
#include "ui/builder/BuilderItem.h"

#include "engine/widgets/ListContainer.h"
#include "engine/widgets/ListWindow.h"

#include <QBoxLayout>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Builder {
template <class RowView>
class List;
}

template <class RowView>
class ListRows {
public:
    // Shows one row per item, calling show(row, item) on each (or show(row, item, index)),
    // and hides the rows after them. Returns the number of rows shown. In a windowed list the
    // items are copied and show runs for the rows in sight only, and again for each row that
    // comes into sight as the view scrolls: it must not hold references to the caller's locals.
    template <class Range, class Show>
    int Fill(const Range& items, Show&& show)
    {
        State& s = *_state;
        s.shown.clear();
        if (!s.pool) return 0;
        if (s.window) {
            using Value = std::decay_t<decltype(*std::begin(items))>;
            auto kept = std::make_shared<const std::vector<Value>>(std::begin(items), std::end(items));
            s.showAt = [kept, show = std::decay_t<Show>(std::forward<Show>(show))](RowView& row, int i) mutable {
                const Value& item = (*kept)[std::size_t(i)];
                if constexpr (std::is_invocable_v<decltype(show)&, RowView&, const Value&, int>) show(row, item, i);
                else show(row, item);
            };
            s.window->SetCount(int(kept->size()));
            return s.window->Count();
        }
        int i = 0;
        for (const auto& item : items) {
            RowView* row = Make(i);
            if (!row) break;
            if constexpr (std::is_invocable_v<Show&, RowView&, decltype(item), int>) show(*row, item, i);
            else show(*row, item);
            s.pool->Show(i);
            ++i;
        }
        s.pool->Trim(i);
        return i;
    }
    // Shows `count` rows, calling show(row, index) on each.
    template <class Show>
    int FillCount(int count, Show&& show)
    {
        State& s = *_state;
        s.shown.clear();
        if (!s.pool) return 0;
        if (s.window) {
            s.showAt = [show = std::decay_t<Show>(std::forward<Show>(show))](RowView& row, int i) mutable { show(row, i); };
            s.window->SetCount(std::max(0, count));
            return s.window->Count();
        }
        int i = 0;
        for (; i < count; ++i) {
            RowView* row = Make(i);
            if (!row) break;
            show(*row, i);
            s.pool->Show(i);
        }
        s.pool->Trim(i);
        return i;
    }
    void Clear()
    {
        _state->shown.clear();
        if (_state->window) _state->window->SetCount(0);
        if (_state->pool) _state->pool->Clear();
    }

    // Rows shown by the last fill (in a windowed list: its items, with a row or not).
    int Count() const { return _state->window ? _state->window->Count() : int(_state->shown.size()); }
    // Row `index` of the last fill, or nullptr (also for an item of a windowed list out of sight).
    RowView* At(int index) const
    {
        if (_state->window) return ViewOf(RowWidget(index));
        return index >= 0 && index < Count() ? _state->shown[std::size_t(index)] : nullptr;
    }
    QWidget* RowWidget(int index) const
    {
        if (!_state->pool) return nullptr;
        if (_state->window) {
            const int slot = _state->window->SlotOf(index);
            return slot < 0 ? nullptr : _state->pool->At(slot);
        }
        return _state->pool->At(index);
    }
    int Made() const { return _state->pool ? _state->pool->RowCount() : 0; }  // rows alive, shown or not
    QWidget* Container() const { return _state->pool ? _state->pool->Container() : nullptr; }
    bool Windowed() const { return bool(_state->window); }

private:
    friend class Builder::List<RowView>;
    struct State {
        std::unique_ptr<ListContainer> pool;
        std::unordered_map<const QWidget*, std::unique_ptr<RowView>> views;
        std::vector<RowView*> shown;
        QPointer<ListWindow> window;                 // a windowed list's rows in sight; owned by the container
        std::function<void(RowView&, int)> showAt;   // a windowed list's last fill
        ~State() { delete window.data(); }           // it works on the pool, which goes with the state
    };

    RowView* ViewOf(const QWidget* widget) const
    {
        if (!widget) return nullptr;
        const auto found = _state->views.find(widget);
        return found == _state->views.end() ? nullptr : found->second.get();
    }

    // A windowed list's row `slot` showing item `index`.
    static bool ShowAt(State& s, int slot, int index)
    {
        QWidget* widget = s.pool ? s.pool->Prepare(slot) : nullptr;
        const auto found = widget ? s.views.find(widget) : s.views.end();
        if (found == s.views.end()) return false;
        if (s.showAt) s.showAt(*found->second, index);
        s.pool->Show(slot);
        return true;
    }

    // The row's view, filled before the row is shown (ListContainer::Prepare).
    RowView* Make(int index)
    {
        State& s = *_state;
        QWidget* widget = s.pool->Prepare(index);
        if (!widget) return nullptr;
        const auto found = s.views.find(widget);
        if (found == s.views.end()) return nullptr;
        s.shown.push_back(found->second.get());
        return found->second.get();
    }

    // Shared with the container's row factory, so the rows may move with the view struct.
    std::shared_ptr<State> _state = std::make_shared<State>();
};

namespace Builder {

// The container of a ListRows: a column of rows (a row of them with Across()).
template <class RowView>
class List : public Modifiers<List<RowView>, QWidget> {
public:
    using RowBuilder = std::function<Item(RowView&)>;

    List(ListRows<RowView>& rows, RowBuilder rowBuilder)
    {
        this->_arrange = Item::Arrange::Column;
        this->_spacing = 0;
        this->_margins = QMargins();
        this->NeedWidget();
        std::weak_ptr<typename ListRows<RowView>::State> state = rows._state;
        _stateRef = state;
        this->AddSetup([state, rowBuilder = std::move(rowBuilder)](QWidget* container) {
            auto s = state.lock();
            if (!s) return;
            s->views.clear();
            s->shown.clear();
            s->pool = std::make_unique<ListContainer>(container, [state, rowBuilder](QWidget* parent) -> QWidget* {
                auto rows = state.lock();
                if (!rows) return nullptr;
                auto view = std::make_unique<RowView>();
                QWidget* widget = rowBuilder(*view).Make(parent);
                QObject::connect(widget, &QObject::destroyed, [state, widget] {
                    if (auto alive = state.lock()) alive->views.erase(widget);
                });
                rows->views.emplace(widget, std::move(view));
                return widget;
            });
        });
    }
    List& Across()
    {
        this->_arrange = Item::Arrange::Row;
        return *this;
    }
    // Only the rows in sight of the scroll view around the list, and a few beyond, are made;
    // they are reused as the view scrolls (ListWindow). For long columns of rows of one
    // height; At(i) and RowWidget(i) answer for the items in sight.
    List& Windowed()
    {
        this->_arrange = Item::Arrange::Column;
        this->AddSetup([state = _stateRef](QWidget* container) {
            auto s = state.lock();
            if (!s || !s->pool) return;
            // The rows are placed by the window, not by a layout.
            int spacing = 0;
            if (QLayout* layout = container->layout()) {
                spacing = std::max(0, layout->spacing());
                delete layout;
            }
            State* raw = s.get();
            delete s->window.data();
            s->window = new ListWindow(container, *s->pool, [state, raw](int slot, int index) {
                auto alive = state.lock();
                return alive && alive.get() == raw && ListRows<RowView>::ShowAt(*alive, slot, index);
            }, spacing);
        });
        return *this;
    }

private:
    using State = typename ListRows<RowView>::State;
    std::weak_ptr<State> _stateRef;
};

}
