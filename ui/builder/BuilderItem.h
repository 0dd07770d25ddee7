#pragma once
// One node of a screen-builder tree (see Builder.h): a widget, a layout of children, or room.
// Every setting lives in the node itself, so an item copied into its parent's list keeps it.
#include "ui/theme/Metrics.h"

#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <optional>
#include <utility>
#include <vector>

class QBoxLayout;
class QGridLayout;

namespace Builder {

class Item {
public:
    enum class Arrange { None, Column, Row, Grid, Stack };

    Item() = default;
    // Fixed room between two neighbours of a column or row: Space(Space::M).
    Item(::Space room) : _space(std::max(0, room.pixels)) {}

    // Builds the item as the whole content of `host` (its layout, margins 0 around a widget).
    void Fill(QWidget* host) const;
    // Builds the item as one widget under `parent` (a layout item gets a plain widget).
    QWidget* Make(QWidget* parent) const;

protected:
    friend class ItemBuild;
    friend class Popup;
    using Setup = std::function<void(QWidget*)>;

    void SetFactory(std::function<QWidget*(QWidget*)> factory) { _factory = std::move(factory); }
    void AddSetup(Setup setup) { _setup.push_back(std::move(setup)); }
    void NeedWidget() { _ownWidget = true; }

    Arrange _arrange = Arrange::None;
    std::vector<Item> _children;
    std::function<QWidget*(QWidget*)> _factory;  // none: a plain QWidget when a widget is needed
    std::vector<Setup> _setup;                   // run on the made widget, in order
    bool _ownWidget = false;                     // a layout item that must be a widget
    bool _scroll = false;                        // the children go into a scroll area's content
    enum class Role { None, Submit, Cancel };
    Role _role = Role::None;                     // a popup's submit or cancel action

    int _space = -1;    // >= 0: fixed room of that many pixels
    int _spring = 0;    // > 0: stretchable room of that stretch
    int _spacing = -1;  // between children; -1 leaves Qt's default
    int _hSpacing = -1, _vSpacing = -1;
    std::optional<QMargins> _margins;
    std::optional<QLayout::SizeConstraint> _constraint;
    std::vector<std::pair<int, int>> _columnStretch;

    // Where the item sits in its parent.
    int _stretch = 0;
    Qt::Alignment _align;
    int _row = 0, _column = 0, _rowSpan = 1, _columnSpan = 1;
};

// The settings every item takes, returning the item's own type so they chain.
template <class Self, class W>
class Modifiers : public Item {
public:
    // Where the built widget goes: a QPointer of the view struct (of the widget's class or a
    // base of it), filled when the tree builds.
    template <class B>
    Self& Bind(QPointer<B>& slot)
    {
        static_assert(std::is_base_of_v<B, W>, "the slot must take the item's widget");
        NeedWidget();
        QPointer<B>* target = &slot;
        AddSetup([target](QWidget* w) { *target = static_cast<W*>(w); });
        return self();
    }
    // Anything else the widget needs, run once when it is made.
    Self& With(std::function<void(W*)> setup)
    {
        NeedWidget();
        AddSetup([setup = std::move(setup)](QWidget* w) { setup(static_cast<W*>(w)); });
        return self();
    }
    Self& Name(const QString& objectName)
    {
        return With([objectName](W* w) { w->setObjectName(objectName); });
    }
    Self& Visible(bool on)
    {
        return With([on](W* w) { w->setVisible(on); });
    }
    Self& FixedSize(int width, int height)
    {
        return With([width, height](W* w) { w->setFixedSize(width, height); });
    }
    Self& FixedWidth(int width)
    {
        return With([width](W* w) { w->setFixedWidth(width); });
    }
    Self& FixedHeight(int height)
    {
        return With([height](W* w) { w->setFixedHeight(height); });
    }
    Self& MinimumHeight(int height)
    {
        return With([height](W* w) { w->setMinimumHeight(height); });
    }
    Self& MaximumWidth(int width)
    {
        return With([width](W* w) { w->setMaximumWidth(width); });
    }
    Self& Policy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
    {
        return With([horizontal, vertical](W* w) { w->setSizePolicy(horizontal, vertical); });
    }
    // The share of spare room in the parent column or row.
    Self& Stretch(int stretch)
    {
        _stretch = stretch;
        return self();
    }
    Self& Align(Qt::Alignment alignment)
    {
        _align = alignment;
        return self();
    }
    // A grid child that covers more than one cell.
    Self& Span(int rows, int columns)
    {
        _rowSpan = rows;
        _columnSpan = columns;
        return self();
    }
    // Layout settings of an item with children.
    Self& Spacing(int pixels)
    {
        _spacing = pixels;
        return self();
    }
    Self& Margins(int left, int top, int right, int bottom)
    {
        _margins = QMargins(left, top, right, bottom);
        return self();
    }
    Self& Margins(int all) { return Margins(all, all, all, all); }
    Self& Margins(const QMargins& margins)
    {
        _margins = margins;
        return self();
    }
    Self& Constraint(QLayout::SizeConstraint constraint)
    {
        _constraint = constraint;
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
};

}
