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

#include <QObject>
#include <QWidget>
#include <functional>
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
    // and hides the rows after them. Returns the number of rows shown.
    template <class Range, class Show>
    int Fill(const Range& items, Show&& show)
    {
        State& s = *_state;
        s.shown.clear();
        if (!s.pool) return 0;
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
        if (_state->pool) _state->pool->Clear();
    }

    int Count() const { return int(_state->shown.size()); }  // rows shown by the last fill
    // Row `index` of the last fill, or nullptr.
    RowView* At(int index) const { return index >= 0 && index < Count() ? _state->shown[std::size_t(index)] : nullptr; }
    QWidget* RowWidget(int index) const { return _state->pool ? _state->pool->At(index) : nullptr; }
    int Made() const { return _state->pool ? _state->pool->RowCount() : 0; }  // rows alive, shown or not
    QWidget* Container() const { return _state->pool ? _state->pool->Container() : nullptr; }

private:
    friend class Builder::List<RowView>;
    struct State {
        std::unique_ptr<ListContainer> pool;
        std::unordered_map<const QWidget*, std::unique_ptr<RowView>> views;
        std::vector<RowView*> shown;
    };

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
};

}
