#pragma once
// A modal popup written as a builder tree: the scrim and the centred card in a popup layer,
// an optional icon and title, the body, and a row of actions. The popup's component (a
// PopupManager) gets its submit and cancel buttons (PushButton(...).Submits() / .Cancels())
// and its overlay parent here, so Return submits only the topmost popup, the cancel action
// cancels, and Tab and Shift+Tab move through the card's own controls (Escape drops the focus).
//
//   PopupConfirm* popup = Popup(QString(), {Text({}, TextStyles::Body()).Bind(info)},
//                               {PushButton("CANCEL", ButtonStyles::Secondary()).Cancels(),
//                                PushButton("YES", ButtonStyles::Primary()).Submits()})
//                             .Name("PopupConfirm")
//                             .Build<PopupConfirm>(overlay);
#include "ui/builder/Builder.h"
#include "ui/popups/PopupCard.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupManager.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Image.h"

#include <QString>
#include <type_traits>
#include <vector>

namespace Builder {

// What a built popup is made of, for screens that wire more than the buttons.
using PopupParts = PopupFrameView;

class Popup {
public:
    Popup(const QString& title, std::vector<Item> body, std::vector<Item> actions);

    Popup& Name(const QString& objectName);
    Popup& Width(int width);
    Popup& Padding(const QMargins& padding);
    Popup& Spacing(int pixels);
    Popup& TitleStyle(const TextStyle& style);
    Popup& Centred();  // icon, title and actions across the card's middle, each action an equal share
    // An icon above the title (a file or resource path), of IconSize::XL.
    Popup& Icon(const QString& path, QPointer<Image>* slot = nullptr);
    Popup& IconColor(const QColor& color);
    Popup& ActionsGap(int pixels);  // extra room above the actions
    Popup& ActionMinimumWidth(int width);

    // Builds the popup, closed, into `layer` with its tab order, and no controller yet: the
    // screen function puts the frame into its view struct and makes the controller from that
    // (`Engine::AddComponent<P>(view.frame.root, std::move(view))`, P passing the frame on to
    // PopupManager's constructor).
    PopupFrameView Make(QWidget* layer) const;

    // Builds the popup, closed, into `layer` and puts a P on it, for popups with no view of
    // their own.
    template <class P>
    P* Build(QWidget* layer, PopupParts* parts = nullptr) const
    {
        PopupFrameView made = Make(layer);
        P* popup = nullptr;
        if constexpr (std::is_constructible_v<P, const PopupFrameView&>) {
            popup = Engine::AddComponent<P>(made.root, made);
        } else {
            popup = Engine::AddComponent<P>(made.root);
            popup->UseFrame(made);
        }
        if (parts) *parts = made;
        return popup;
    }

private:
    PopupParts BuildInto(QWidget* layer) const;

    QString _title;
    std::vector<Item> _body, _actions;
    QString _name = QStringLiteral("Popup");
    int _width = PopupWidth::S;
    QMargins _padding = Insets::Popup;
    int _spacing = Space::M_L;
    TextStyle _titleStyle = TextStyles::Heading();
    bool _centred = false;
    QString _iconPath;
    QPointer<Image>* _iconSlot = nullptr;
    QColor _iconColor;
    int _actionsGap = 0;
    int _actionMinimumWidth = 0;
};

}
