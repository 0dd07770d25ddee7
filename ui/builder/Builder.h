#pragma once
// The declarative screen builder: a screen is written as a tree of items that reads like the
// screen, then built into a host widget in one call. Widgets the controller needs are bound
// into its view struct while the tree is built, so a built view has no null member.
//
//   LoginView view;
//   using namespace Builder;
//   Column{
//       Text(title, TextStyles::Heading()),
//       Space(Space::Section),
//       Field(Styles::Field(), "Your user name").Name("UserNameInput").Bind(view.userNameInput),
//       Row{PushButton("Sign in", ButtonStyles::Primary()).Stretch(1).Bind(view.loginButton),
//           Custom<BusySpinner>([](QWidget* p) { return new BusySpinner(p, 26); })},
//   }.Spacing(Space::XS_S).Margins(Insets::SignInCard).Fill(host);
//
// Items are values: copying one copies its description, not widgets. Every item builds its
// widgets on the engine's primitives (Label, Button, InputField, Image, ScrollView), so
// components, hover styling and the lifecycle work on them as on hand-made ones.
#include "ui/builder/BuilderItem.h"
#include "ui/builder/Controls.h"
#include "ui/builder/List.h"
#include "ui/builder/Surface.h"
#include "ui/theme/SurfaceStyles.h"
#include "ui/theme/Metrics.h"
#include "ui/theme/TextStyles.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Styles.h"

#include <QByteArray>
#include <QString>

namespace Builder {

// Children one under the other.
class Column : public Modifiers<Column, QWidget> {
public:
    Column(std::initializer_list<Item> items) : Column(std::vector<Item>(items)) {}
    explicit Column(std::vector<Item> items);
};

// Children side by side.
class Row : public Modifiers<Row, QWidget> {
public:
    Row(std::initializer_list<Item> items) : Row(std::vector<Item>(items)) {}
    explicit Row(std::vector<Item> items);
};

// Children in rows and columns: Grid{{a, b}, {c, d}}.
class Grid : public Modifiers<Grid, QWidget> {
public:
    Grid(std::initializer_list<std::vector<Item>> rows) : Grid(std::vector<std::vector<Item>>(rows)) {}
    explicit Grid(std::vector<std::vector<Item>> rows);
    using Modifiers<Grid, QWidget>::Spacing;
    Grid& Spacing(int horizontal, int vertical);
    Grid& ColumnStretch(int column, int stretch);
};

// Children on top of each other in one cell, later ones above; each keeps its alignment.
class Stack : public Modifiers<Stack, QWidget> {
public:
    Stack(std::initializer_list<Item> items);
};

// A surface of a style (card, panel, pill, bar, backdrop) holding its children as a column
// (or as a row with Across()).
class Card : public Modifiers<Card, ::Surface> {
public:
    Card(const SurfaceStyle& style, std::initializer_list<Item> items) : Card(style, std::vector<Item>(items)) {}
    Card(const SurfaceStyle& style, std::vector<Item> items);
    Card& Across();
};

// A vertical scroll area around a column of children.
class Scroll : public Modifiers<Scroll, ScrollView> {
public:
    Scroll(std::initializer_list<Item> items);
};

// A text in a typed style.
class Text : public Modifiers<Text, ::Label> {
public:
    Text(const QString& text, const TextStyle& style);
    Text& TextAlign(Qt::Alignment alignment);
    Text& Truncate();
};

// A one-line input field in a field style; its minimum height is the style's.
class Field : public Modifiers<Field, InputField> {
public:
    Field(const FieldStyle& style, const QString& placeholder = {});
    Field& Password();
};

class PushButton : public Modifiers<PushButton, ::Button> {
public:
    PushButton(const QString& text, const ButtonStyle& style);
    // In a Popup's actions: the button that submits the popup (Return too), or cancels it.
    PushButton& Submits();
    PushButton& Cancels();
};

// A sprite, an SVG or a plain rounded shape.
class Picture : public Modifiers<Picture, ::Image> {
public:
    Picture();
    Picture& Svg(const QByteArray& svg);
    Picture& Color(const QColor& color);
    Picture& Gradient(const QColor& from, const QColor& to, float angleDegrees);
    Picture& Radius(int radius);
    Picture& KeepAspect();
};

// A divider of a surface style: give it a fixed height (a rule) or width (a separator).
class Divider : public Modifiers<Divider, ::Surface> {
public:
    explicit Divider(const SurfaceStyle& style = SurfaceStyles::Rule());
};

// Any other widget, made by `make` with the parent it is given.
template <class W>
class Custom : public Modifiers<Custom<W>, W> {
public:
    explicit Custom(std::function<W*(QWidget* parent)> make)
    {
        this->SetFactory([make = std::move(make)](QWidget* parent) -> QWidget* { return make(parent); });
    }
};

// Fixed room between two neighbours of a column or row is Space(Space::M) (ui/theme/Metrics.h).
// Room that takes what is left, shared by stretch.
Item Spacer(int stretch = 1);

}
