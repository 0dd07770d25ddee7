/*
 * Turns a tree of Item descriptions into Qt widgets and layouts. The constructors and modifiers
 * only record settings, factories and setup callbacks, capturing arguments by value because they
 * run later; nothing is made until Fill or Make hands the tree to ItemBuild. From there MakeWidget
 * and MakeLayout call each other through AddToBox and AddToGrid, so a tree is built depth first,
 * children before their parent's setups.
 */
#include "ui/builder/Builder.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace Builder {

// Builds trees of items; a friend of Item so that parents can place their children.
class ItemBuild {
public:
    // Such an item can be nested as a bare layout. Bind and With call NeedWidget, which ends that:
    // Row{a, b} stays a layout, Row{a, b}.Name("Bar") becomes a QWidget. Setups run only in
    // MakeWidget, so code that records one must also force a widget, or the setup is never run.
    static bool IsPlainLayout(const Item& item)
    {
        return item._arrange != Item::Arrange::None && !item._factory && !item._ownWidget;
    }

    // The factory comes first, then the children, then the setups in the order they were chained,
    // so a setup finds the widget's layout and children in place.
    static QWidget* MakeWidget(const Item& item, QWidget* parent)
    {
        QWidget* widget = item._factory ? item._factory(parent) : new QWidget(parent);
        if (item._arrange != Item::Arrange::None) {
            QWidget* host = widget;
            if (item._scroll) {
                auto* scroll = static_cast<ScrollView*>(widget);
                host = new QWidget(scroll);
                host->setObjectName(QStringLiteral("Content"));
            }
            host->setLayout(MakeLayout(item, host));
            if (item._scroll) static_cast<ScrollView*>(widget)->SetContent(host);
        }
        for (const Item::Setup& setup : item._setup) setup(widget);
        return widget;
    }

    // The item's own layout with every child added; child widgets are made under `parent`.
    static QLayout* MakeLayout(const Item& item, QWidget* parent)
    {
        QLayout* layout = nullptr;
        switch (item._arrange) {
        case Item::Arrange::Column:
        case Item::Arrange::Row: {
            auto* box = new QBoxLayout(item._arrange == Item::Arrange::Column ? QBoxLayout::TopToBottom
                                                                              : QBoxLayout::LeftToRight);
            for (const Item& child : item._children) AddToBox(child, *box, parent);
            layout = box;
            break;
        }
        case Item::Arrange::Grid:
        case Item::Arrange::Stack: {
            auto* grid = new QGridLayout();
            const bool stack = item._arrange == Item::Arrange::Stack;
            for (const Item& child : item._children) AddToGrid(child, *grid, parent, stack);
            if (item._hSpacing >= 0) grid->setHorizontalSpacing(item._hSpacing);
            if (item._vSpacing >= 0) grid->setVerticalSpacing(item._vSpacing);
            for (const auto& [column, stretch] : item._columnStretch) grid->setColumnStretch(column, stretch);
            // Applied before the item's own settings below, so a Stack starts at zero but Margins
            // or Spacing on it still win.
            if (stack) {
                grid->setContentsMargins(0, 0, 0, 0);
                grid->setSpacing(0);
            }
            layout = grid;
            break;
        }
        case Item::Arrange::None: return nullptr;
        }
        // On a grid this sets both directions, so Spacing(6) beats Spacing(8, 4) whichever was
        // called first.
        if (item._spacing >= 0) layout->setSpacing(item._spacing);
        // Without Margins, Qt gives a nested layout none but a widget's own layout the style's
        // defaults, so adding Name to a plain Row can shift its content unless Margins is set too.
        if (item._margins) layout->setContentsMargins(*item._margins);
        if (item._constraint) layout->setSizeConstraint(*item._constraint);
        return layout;
    }

    static void AddToBox(const Item& child, QBoxLayout& box, QWidget* parent)
    {
        // Room is tested first, and 0 counts as fixed room because -1 means unset.
        if (child._space >= 0) box.addSpacing(child._space);
        else if (child._spring > 0) box.addStretch(child._spring);
        else if (IsPlainLayout(child)) {
            QLayout* layout = MakeLayout(child, parent);
            box.addLayout(layout, child._stretch);
            if (child._align) layout->setAlignment(child._align);
        } else box.addWidget(MakeWidget(child, parent), child._stretch, child._align);
    }

    static void AddToGrid(const Item& child, QGridLayout& grid, QWidget* parent, bool stack)
    {
        // In a stack every child shares cell 0,0; widgets made later under the same parent are
        // drawn above, which makes list order the depth order.
        const int row = stack ? 0 : child._row, column = stack ? 0 : child._column;
        // The skipped child still used up its cell: in Grid{{a, Spacer(), b}} b stays in column 2.
        if (child._space >= 0 || child._spring > 0) return;  // a grid's room is its spacing
        if (IsPlainLayout(child))
            grid.addLayout(MakeLayout(child, parent), row, column, child._rowSpan, child._columnSpan, child._align);
        else grid.addWidget(MakeWidget(child, parent), row, column, child._rowSpan, child._columnSpan, child._align);
    }

    // Grid may not touch the protected fields of a plain Item, only those of a Grid, so it goes
    // through this friend.
    static void Place(Item& item, int row, int column)
    {
        item._row = row;
        item._column = column;
    }
    static void SetSpace(Item& item, int space, int spring)
    {
        item._space = space;
        item._spring = spring;
    }
};

// A plain layout becomes the host's own, with no widget in between; anything else, room included,
// goes into a one-item column without margins, where its stretch and alignment still apply. The
// host must not have a layout yet, as QWidget::setLayout does not replace one.
void Item::Fill(QWidget* host) const
{
    if (ItemBuild::IsPlainLayout(*this)) {
        host->setLayout(ItemBuild::MakeLayout(*this, host));
        return;
    }
    auto* layout = new QBoxLayout(QBoxLayout::TopToBottom);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    host->setLayout(layout);
    ItemBuild::AddToBox(*this, *layout, host);
}

QWidget* Item::Make(QWidget* parent) const { return ItemBuild::MakeWidget(*this, parent); }

Column::Column(std::vector<Item> items)
{
    _arrange = Arrange::Column;
    _children = std::move(items);
}

Row::Row(std::vector<Item> items)
{
    _arrange = Arrange::Row;
    _children = std::move(items);
}

// Flattens the rows into one child list, so each child must carry its cell: {{a, b}, {c}} gives a
// 0,0, b 0,1 and c 1,0. Rows may differ in length.
Grid::Grid(std::vector<std::vector<Item>> rows)
{
    _arrange = Arrange::Grid;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c) {
            ItemBuild::Place(rows[r][c], r, c);
            _children.push_back(std::move(rows[r][c]));
        }
}

Grid& Grid::Spacing(int horizontal, int vertical)
{
    _hSpacing = horizontal;
    _vSpacing = vertical;
    return *this;
}

Grid& Grid::ColumnStretch(int column, int stretch)
{
    _columnStretch.emplace_back(column, stretch);
    return *this;
}

// The forced widget gives the children a parent of their own, so their depth order is not mixed
// with widgets outside the stack.
Stack::Stack(std::initializer_list<Item> items)
{
    _arrange = Arrange::Stack;
    _children = items;
    NeedWidget();
}

Card::Card(const SurfaceStyle& style, std::vector<Item> items)
{
    _arrange = Arrange::Column;
    _children = std::move(items);
    SetFactory([style](QWidget* parent) -> QWidget* { return new ::Surface(style, parent); });
}

Card& Card::Across()
{
    _arrange = Arrange::Row;
    return *this;
}

Scroll::Scroll(std::initializer_list<Item> items)
{
    _arrange = Arrange::Column;
    _children = items;
    _scroll = true;
    SetFactory([](QWidget* parent) -> QWidget* { return new ScrollView(parent); });
}

Text::Text(const QString& text, const TextStyle& style)
{
    SetFactory([text, style](QWidget* parent) -> QWidget* {
        ::Label* label = ::Label::Create(text, parent, style.pixelSize, style.color, style.bold);
        if (style.wordWrap) label->SetWordWrap(true);
        return label;
    });
}

Text& Text::TextAlign(Qt::Alignment alignment)
{
    return With([alignment](::Label* label) { label->SetAlignment(alignment); });
}

Text& Text::Truncate()
{
    return With([](::Label* label) { label->SetTruncate(true); });
}

Field::Field(const FieldStyle& style, const QString& placeholder)
{
    SetFactory([style, placeholder](QWidget* parent) -> QWidget* {
        auto* field = new InputField(parent);
        field->SetStyle(style);
        field->SetPlaceholder(placeholder);
        // Set in the factory, before any setup, so a MinimumHeight modifier can still replace it.
        field->setMinimumHeight(style.height);
        return field;
    });
}

Field& Field::Password()
{
    return With([](InputField* field) { field->SetContentType(InputField::ContentType::Password); });
}

PushButton::PushButton(const QString& text, const ButtonStyle& style)
{
    SetFactory([text, style](QWidget* parent) -> QWidget* {
        auto* button = new ::Button(text, parent);
        button->SetStyle(style);
        return button;
    });
}

PushButton& PushButton::Submits()
{
    _role = Role::Submit;
    return *this;
}

PushButton& PushButton::Cancels()
{
    _role = Role::Cancel;
    return *this;
}

Picture::Picture()
{
    SetFactory([](QWidget* parent) -> QWidget* { return new ::Image(parent); });
}

Picture& Picture::Svg(const QByteArray& svg)
{
    return With([svg](::Image* image) { image->SetSvgData(svg); });
}

Picture& Picture::Color(const QColor& color)
{
    return With([color](::Image* image) { image->SetColor(color); });
}

Picture& Picture::Gradient(const QColor& from, const QColor& to, float angleDegrees)
{
    return With([from, to, angleDegrees](::Image* image) { image->SetGradient(from, to, angleDegrees); });
}

Picture& Picture::Radius(int radius)
{
    return With([radius](::Image* image) { image->SetCornerRadius(radius); });
}

Picture& Picture::KeepAspect()
{
    return With([](::Image* image) { image->SetPreserveAspect(true); });
}

Divider::Divider(const SurfaceStyle& style)
{
    SetFactory([style](QWidget* parent) -> QWidget* { return new ::Surface(style, parent); });
}

Item Spacer(int stretch)
{
    Item item;
    // -1 keeps AddToBox off the fixed-room branch. The stretch is at least 1 because a spring of 0
    // is no room at all: Spacer(0) would otherwise be built as an empty widget.
    ItemBuild::SetSpace(item, -1, std::max(1, stretch));
    return item;
}

}
