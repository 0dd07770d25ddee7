#include "ui/popups/PopupConfirmView.h"

#include "ui/builder/Popup.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/theme/UiIcons.h"

PopupConfirm* PopupConfirmView::Create(QWidget* overlay, const QString& name)
{
    using namespace Builder;
    QPointer<Image> icon;
    QPointer<ScrollView> scroll;
    QPointer<Label> info, loader;
    PopupParts parts;
    auto* popup =
        Popup(QString(),
              {
                  Scroll{Text({}, TextStyles::Message())
                             .Name(QStringLiteral("InfoText"))
                             .TextAlign(Qt::AlignHCenter | Qt::AlignTop)
                             .Bind(info)}
                      .Margins(Insets::None)
                      .Name(QStringLiteral("InfoScroll"))
                      .FixedHeight(0)
                      .Bind(scroll),
                  Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())
                      .Name(QStringLiteral("Loader"))
                      .TextAlign(Qt::AlignHCenter | Qt::AlignVCenter)
                      .Visible(false)
                      .Bind(loader),
              },
              {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name(QStringLiteral("CancelButton")).Cancels(),
               PushButton(QStringLiteral("YES"), ButtonStyles::Primary()).Name(QStringLiteral("SubmitButton")).Submits()})
            .Name(name)
            .Width(PopupWidth::S)
            .Padding(Insets::PopupAlert)
            .Spacing(Space::L)
            .Icon(UiIcons::Path(QStringLiteral("alert")), &icon)
            .Centred()
            .ActionsGap(Space::XS)
            .ActionMinimumWidth(Sizes::ChoiceWidth)
            .Build<PopupConfirm>(overlay, &parts);

    auto* scaler = Engine::AddComponent<PopupScrollScaler>(parts.root.data());
    scaler->_popupTransform = parts.card.data();
    scaler->_scrollRects = {scroll.data()};
    scaler->_popupMinPadding = Sizes::PopupMinPadding;
    scaler->_minScrollHeight = Sizes::ScrollMinimumShort;

    popup->Icon = icon;
    popup->InfoText = info;
    popup->Loader = loader;
    popup->BackgroundFade = parts.scrim;
    popup->CancelBtn = popup->CancelButton;
    popup->_popupScrollScaler = scaler;
    return popup;
}
