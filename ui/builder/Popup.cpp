/*
 * Gathers a popup's look and contents in chained setters, then turns them into widgets in a const
 * pass that leaves the description as it was. BuildInto takes the frame and card from PopupFrame,
 * strings icon, title, body and actions into one column of items, and fills the card with it. Make
 * runs that first and then gives the frame's root a tab order drawn from the finished card.
 */
#include "ui/builder/Popup.h"

#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupFrame.h"

namespace Builder {

Popup::Popup(const QString& title, std::vector<Item> body, std::vector<Item> actions)
    : _title(title), _body(std::move(body)), _actions(std::move(actions))
{}

Popup& Popup::Name(const QString& objectName)
{
    _name = objectName;
    return *this;
}

Popup& Popup::Width(int width)
{
    _width = width;
    return *this;
}

Popup& Popup::Padding(const QMargins& padding)
{
    _padding = padding;
    return *this;
}

Popup& Popup::Spacing(int pixels)
{
    _spacing = pixels;
    return *this;
}

Popup& Popup::TitleStyle(const TextStyle& style)
{
    _titleStyle = style;
    return *this;
}

Popup& Popup::Centred()
{
    _centred = true;
    return *this;
}

Popup& Popup::Icon(const QString& path, QPointer<Image>* slot)
{
    _iconPath = path;
    _iconSlot = slot;
    return *this;
}

Popup& Popup::IconColor(const QColor& color)
{
    _iconColor = color;
    return *this;
}

Popup& Popup::ActionsGap(int pixels)
{
    _actionsGap = pixels;
    return *this;
}

Popup& Popup::ActionMinimumWidth(int width)
{
    _actionMinimumWidth = width;
    return *this;
}

PopupParts Popup::BuildInto(QWidget* layer) const
{
    PopupParts parts;
    PopupCard* card = nullptr;
    parts.root = PopupFrame::Root(layer, _name, _width, &card);
    parts.card = card;
    // Only direct children are searched, so an image of the same name deeper down is not taken;
    // without a match the scrim is null.
    parts.scrim = parts.root->findChild<Image*>(QStringLiteral("BackgroundFade"), Qt::FindDirectChildrenOnly);

    std::vector<Item> column;
    if (!_iconPath.isEmpty()) {
        Picture icon;
        icon.Name(QStringLiteral("Icon")).KeepAspect().FixedSize(IconSize::XL, IconSize::XL).Align(Qt::AlignHCenter);
        const QString path = _iconPath;
        const QColor color = _iconColor;
        icon.With([path, color](::Image* image) {
            image->SetSvg(path);
            if (color.isValid()) image->SetColor(color);
        });
        if (_iconSlot) icon.Bind(*_iconSlot);
        column.push_back(icon);
    }
    if (!_title.isEmpty()) {
        Text title(_title, _titleStyle);
        title.Name(QStringLiteral("TitleText"));
        if (_centred) title.TextAlign(Qt::AlignHCenter);
        column.push_back(title);
    }
    column.insert(column.end(), _body.begin(), _body.end());

    std::vector<Item> actions;
    // The spacer takes the free width and pushes the actions to the far end. It also means that
    // only a centred popup without actions has an empty list here and goes without the row.
    if (!_centred) actions.push_back(Spacer());
    for (Item action : _actions) {
        // The loop works on copies, so these setups stay out of _actions. They hold a reference to
        // the local parts and must run while Fill builds the tree, before this function returns.
        // The cast is unchecked: an item with either role has to build a Button.
        if (action._role == Item::Role::Submit) action.AddSetup([&parts](QWidget* w) { parts.submit = static_cast<Button*>(w); });
        if (action._role == Item::Role::Cancel) action.AddSetup([&parts](QWidget* w) { parts.cancel = static_cast<Button*>(w); });
        if (action._role != Item::Role::None) action.NeedWidget();
        if (_actionMinimumWidth > 0) {
            const int width = _actionMinimumWidth;
            action.AddSetup([width](QWidget* w) { w->setMinimumWidth(width); });
            action.NeedWidget();
        }
        if (_centred) action._stretch = 1;
        actions.push_back(std::move(action));
    }
    if (!actions.empty()) {
        if (_actionsGap > 0) column.push_back(::Space(_actionsGap));
        column.push_back(Row(std::move(actions)).Spacing(Space::M));
    }
    Column(std::move(column)).Spacing(_spacing).Margins(_padding).Fill(card);
    parts.layer = layer;
    return parts;
}

PopupFrameView Popup::Make(QWidget* layer) const
{
    PopupFrameView made = BuildInto(layer);
    // Tab order: the card's controls as the tree made them.
    auto* tabs = Engine::AddComponent<TabNavigation>(made.root.data());
    // Has to follow the build, since it lists the Selectables in the card at this moment, at any
    // depth; controls put in later are not in the order.
    for (Selectable* control : made.card->findChildren<Selectable*>()) tabs->selectables.emplace_back(control);
    return made;
}

}
